/*
 * Measures and places the items of a stack. Nearly everything runs through arrange(), which gives
 * each shown item a rectangle relative to the inner area: heightForWidth() calls it without a
 * height to measure, and setGeometry() with one to place. Sizes are cached until invalidate()
 * drops them, so a change that affects measuring has to end there. Coordinates run left to right
 * throughout and are mirrored only when setGeometry() hands them out.
 */
#include "Quillox/foundation/layout/StackLayout.h"

#include "Quillox/foundation/design/Theme.h"
#include "Quillox/foundation/layout/Distribution.h"

#include <QLabel>
#include <QStyle>

#include <numeric>

namespace quillox {
namespace {

bool expands(const QLayoutItem* item, Qt::Orientation direction)
{
    return item->expandingDirections().testFlag(direction);
}

// The width has to be settled first, since a wrapped text grows taller as it gets narrower.
int naturalHeight(const QLayoutItem* item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

/// As much of the offer as the item wants, or can take if it is to fill it.
int widthWithin(const QLayoutItem* item, int offer, bool fills)
{
    // The minimum wins over the offer, so an item may stick out. With a minimum of 60 and a hint
    // of 140, an offer of 100 gives 100 and an offer of 40 gives 60.
    const int most = fills || expands(item, Qt::Horizontal) ? item->maximumSize().width() : item->sizeHint().width();
    return std::max(item->minimumSize().width(), std::min(offer, most));
}

// The free length is negative when an item is larger than its room; a centred one then sticks out
// on both sides. Leading, fill and firstBaseline all start at 0.
int offsetFor(Align alignment, int freeLength)
{
    return alignment == Align::center ? freeLength / 2 : alignment == Align::trailing ? freeLength : 0;
}

/// Stretches get only what no other item wants.
std::vector<int> share(int total, const std::vector<QLayoutItem*>& items, std::vector<LengthRange> ranges)
{
    // Two passes: spacers are first pinned to their least length while the others take what they
    // can, then the others are pinned and the spacers get the rest. With a total of 300, a text
    // that ends up at 80 leaves 220 for a single stretch.
    std::vector<LengthRange> withoutStretching = ranges;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index]->spacerItem())
            withoutStretching[index].most = ranges[index].least;
    }
    const std::vector<int> lengths = distribute(total, withoutStretching);
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (!items[index]->spacerItem())
            ranges[index] = {lengths[index], lengths[index]};
    }
    return distribute(total, ranges);
}

} // namespace

StackLayout::StackLayout(Direction direction, int spacing, Align alignment)
    : m_direction(direction)
    , m_gap(spacing)
    , m_alignment(alignment)
{
    // Without this the margins would come from the widget style.
    setContentsMargins({});
    // Only this direction reads the theme when it arranges, so its cached heights go stale when
    // the theme changes.
    if (direction == Direction::rowOrColumn)
        connect(&Theme::shared(), &Theme::changed, this, &StackLayout::invalidate);
}

StackLayout::~StackLayout()
{
    // Taken straight from the list, as takeAt() would invalidate a layout that is being destroyed.
    // Deleting a widget's item leaves the widget itself alone.
    while (!m_items.isEmpty())
        delete m_items.takeLast();
}

void StackLayout::addLayout(QLayout* layout)
{
    // Makes the layout a child object of this one, which is how forgetMeasures() finds it.
    addChildLayout(layout);
    addItem(layout);
}

void StackLayout::clear()
{
    // Relies on takeAt() returning null once the list is empty. A nested stack is cleared before
    // it is deleted, because deleting a layout does not delete its widgets.
    while (QLayoutItem* item = takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        } else if (auto* stack = qobject_cast<StackLayout*>(item->layout())) {
            stack->clear();
        }
        delete item;
    }
}

void StackLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* StackLayout::takeAt(int index)
{
    // Qt's own loops over a layout also count on null past the end. The caller owns what it gets.
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

void StackLayout::invalidate()
{
    forgetMeasures();
    QLayout::invalidate();
}

void StackLayout::forgetMeasures()
{
    // A default QSize is invalid, which is the mark for "not measured yet" in sizeHint() and
    // minimumSize().
    m_sizeHint = m_minimumSize = {};
    m_heights.clear();
    // Qt tells only a widget's outermost layout that something in it has changed.
    for (QObject* child : children()) {
        if (auto* nested = qobject_cast<StackLayout*>(child))
            nested->forgetMeasures();
    }
}

Qt::Orientations StackLayout::expandingDirections() const
{
    // One expanding item makes the whole stack expand, and so on outwards through the stacks
    // around it.
    Qt::Orientations directions = m_expanding;
    for (const QLayoutItem* item : shownItems())
        directions |= item->expandingDirections();
    return directions;
}

QSize StackLayout::sizeHint() const
{
    if (!m_sizeHint.isValid()) {
        const QMargins margins = contentsMargins();
        // An Adaptive asks for the width of its row form, and falls back to a column only when it
        // is given less.
        const bool sideBySide = m_direction == Direction::row || m_direction == Direction::rowOrColumn;
        int width = naturalWidth(sideBySide) + margins.left() + margins.right();
        // A widget whose width is limited needs the height for that width.
        if (const auto* owner = qobject_cast<QWidget*>(parent()))
            width = std::clamp(width, owner->minimumWidth(), std::max(owner->minimumWidth(), owner->maximumWidth()));
        m_sizeHint = {width, heightForWidth(width)};
    }
    return m_sizeHint;
}

QSize StackLayout::minimumSize() const
{
    if (!m_minimumSize.isValid()) {
        const auto items = shownItems();
        // Both totals are worked out, then one is picked for each dimension. Items of 50x20 and
        // 70x30 with a gap of 10 give 130x30 as a row and 70x60 as a column. A rowOrColumn gets
        // 70x30, the smaller figure each way, so that it can be narrowed until it turns into a
        // column.
        QSize sum(gapsAmong(items), gapsAmong(items));
        QSize largest(0, 0);
        for (const QLayoutItem* item : items) {
            sum += item->minimumSize();
            largest = largest.expandedTo(item->minimumSize());
        }
        m_minimumSize = QSize(m_direction == Direction::row ? sum.width() : largest.width(),
                              m_direction == Direction::column ? sum.height() : largest.height())
                            .grownBy(contentsMargins());
    }
    return m_minimumSize;
}

int StackLayout::heightForWidth(int width) const
{
    if (!m_heights.contains(width)) {
        const QMargins margins = contentsMargins();
        int height = 0;
        // The lowest bottom edge serves every direction, as each arrangement starts at 0. With
        // margins of 10 all round, a width of 200 arranges in 180, and a lowest edge of 50 gives
        // 70.
        for (const auto& [item, rect] : arrange(width - margins.left() - margins.right(), std::nullopt))
            height = std::max(height, rect.y() + rect.height());
        m_heights.insert(width, height + margins.top() + margins.bottom());
    }
    return m_heights.value(width);
}

void StackLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const auto reading = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    // In a right-to-left widget, an item 80 wide at the start of a 300 wide area lands at 220.
    for (const auto& placement : arrange(area.width(), area.height()))
        placement.item->setGeometry(QStyle::visualRect(reading, area, placement.rect.translated(area.topLeft())));
}

// Measured from the top of the placement. A stack, whether nested or inside a widget, answers with
// the baseline of its first item that is not a spacer, found by arranging it at the size it would
// get. A layout or spacer without a text counts its bottom edge.
int StackLayout::baselineOf(const Placement& placement)
{
    const auto& [item, rect] = placement;
    const QWidget* widget = item->widget();
    if (const auto* stack = qobject_cast<StackLayout*>(widget ? widget->layout() : item->layout())) {
        const QMargins margins = stack->contentsMargins();
        const QSize inner = rect.size().shrunkBy(margins);
        for (const auto& child : stack->arrange(inner.width(), inner.height())) {
            if (!child.item->spacerItem())
                return margins.top() + child.rect.y() + baselineOf(child);
        }
    }
    if (!widget)
        return rect.height();
    // In a control 30 high, a font of height 16 and ascent 12 starts at 7 and has its baseline at
    // 19.
    const QFontMetrics metrics = widget->fontMetrics();
    // Anything but a text is taken to centre one line of its font.
    const int lineTop =
        qobject_cast<const QLabel*>(widget) ? widget->contentsMargins().top() : (rect.height() - metrics.height()) / 2;
    return lineTop + metrics.ascent();
}

// Spacers need the exception because Qt reports them as empty, just like hidden widgets.
std::vector<QLayoutItem*> StackLayout::shownItems() const
{
    std::vector<QLayoutItem*> items;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(items),
                 [](QLayoutItem* item) { return item->spacerItem() || !item->isEmpty(); });
    return items;
}

// Spacers bring no gap of their own: a button, a stretch and a button have one gap between them.
// The lower bound covers a stack without solid items.
int StackLayout::gapsAmong(const std::vector<QLayoutItem*>& items) const
{
    const auto solid = std::count_if(items.begin(), items.end(), [](QLayoutItem* item) { return !item->spacerItem(); });
    return m_gap * std::max(0, int(solid) - 1);
}

int StackLayout::naturalWidth(bool sideBySide) const
{
    const auto items = shownItems();
    int width = sideBySide ? gapsAmong(items) : 0;
    for (const QLayoutItem* item : items)
        width = sideBySide ? width + item->sizeHint().width() : std::max(width, item->sizeHint().width());
    return width;
}

StackLayout::Placements StackLayout::arrange(int width, std::optional<int> height) const
{
    if (m_direction == Direction::layers)
        return arrangeLayers(width, height);
    // Items of 120 and 90 with a gap of 10 form a row from a width of 220 on, and a column at 219.
    const bool isRow = m_direction == Direction::row
        || (m_direction == Direction::rowOrColumn && !Theme::shared().usesLargeText() && naturalWidth(true) <= width);
    return isRow ? arrangeRow(width, height) : arrangeColumn(width, height);
}

StackLayout::Placements StackLayout::arrangeRow(int width, std::optional<int> height) const
{
    const auto items = shownItems();
    std::vector<LengthRange> ranges;
    for (const QLayoutItem* item : items)
        ranges.push_back({item->minimumSize().width(), widthWithin(item, width, false)});
    const std::vector<int> widths = share(width - gapsAmong(items), items, ranges);

    Placements placements;
    int x = 0;
    int lowestBaseline = 0;
    int tallest = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        QLayoutItem* item = items[index];
        // Heights follow from the final widths, so this has to come after share(). The vertical
        // position is settled below, once the tallest item and the lowest baseline are known.
        placements.push_back({item, QRect(x, 0, widths[index], naturalHeight(item, widths[index]))});
        x += widths[index] + (item->spacerItem() ? 0 : m_gap);
        tallest = std::max(tallest, placements.back().rect.height());
        if (m_alignment == Align::firstBaseline)
            lowestBaseline = std::max(lowestBaseline, baselineOf(placements.back()));
    }

    const int rowHeight = height.value_or(tallest);
    // An Adaptive's alignment is meant for its column form; as a row it centres.
    const Align alignment = m_direction == Direction::rowOrColumn ? Align::center : m_alignment;
    for (auto& placement : placements) {
        auto& [item, rect] = placement;
        if (alignment == Align::fill || expands(item, Qt::Vertical))
            rect.setHeight(std::min(rowHeight, item->maximumSize().height()));
        else if (alignment == Align::firstBaseline)
            rect.moveTop(lowestBaseline - baselineOf(placement));
        // After a baseline shift the offset is 0, so the two do not add up.
        rect.translate(0, offsetFor(alignment, rowHeight - rect.height()));
    }
    return placements;
}

StackLayout::Placements StackLayout::arrangeColumn(int width, std::optional<int> height) const
{
    const auto items = shownItems();
    // Filling goes up to an item's maximum, which Qt takes from the size hint if the size policy
    // cannot grow. Such controls therefore keep their natural width.
    const bool fills = m_alignment != Align::center && m_alignment != Align::trailing;
    std::vector<int> widths;
    std::vector<LengthRange> ranges;
    for (const QLayoutItem* item : items) {
        widths.push_back(widthWithin(item, width, fills));
        const int natural = naturalHeight(item, widths.back());
        // Other items are pinned to their natural height, so spare room never stretches them.
        // Without a height nothing is flexible, and the total passed to share() has nothing to
        // divide.
        const bool isFlexible = height && (expands(item, Qt::Vertical) || m_alignment == Align::fill);
        ranges.push_back(isFlexible ? LengthRange{item->minimumSize().height(), item->maximumSize().height()}
                                    : LengthRange{natural, natural});
    }
    const std::vector<int> heights = share(height.value_or(0) - gapsAmong(items), items, ranges);

    Placements placements;
    int y = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        QLayoutItem* item = items[index];
        placements.push_back({item, {offsetFor(m_alignment, width - widths[index]), y, widths[index], heights[index]}});
        // No gap follows the last solid item, even if stretches come after it; otherwise their
        // bottom edge would add a gap to the measured height that gapsAmong() does not count.
        const bool isLast = std::all_of(items.begin() + qsizetype(index) + 1, items.end(),
                                        [](QLayoutItem* later) { return later->spacerItem(); });
        y += heights[index] + (item->spacerItem() || isLast ? 0 : m_gap);
    }
    return placements;
}

StackLayout::Placements StackLayout::arrangeLayers(int width, std::optional<int> height) const
{
    Placements placements;
    // Layers do not share the room; each is sized against the whole area. In 200x100, an item of
    // 80x40 lands at 60, 30. Without a height the free height is 0, so each starts at the top.
    for (QLayoutItem* item : shownItems()) {
        const bool fills = m_alignment == Align::fill;
        QSize size(widthWithin(item, width, fills), 0);
        size.setHeight(naturalHeight(item, size.width()));
        if (height && (fills || expands(item, Qt::Vertical)))
            size.setHeight(std::min(*height, item->maximumSize().height()));
        const int freeHeight = height.value_or(size.height()) - size.height();
        placements.push_back({item, {QPoint((width - size.width()) / 2, freeHeight / 2), size}});
    }
    return placements;
}

} // namespace quillox
