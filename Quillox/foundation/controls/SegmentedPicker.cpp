/*
 * Lays out one radio button per segment in a padded row, and paints the track and the sliding
 * thumb behind them. A click goes through setSelection(), which checks the matching button and
 * sets m_thumbIndex going, and only then is picked() sent. The thumb's place is a fractional
 * index, which paintEvent() turns into a rectangle between two neighbouring buttons. m_ids and
 * m_buttons run in parallel, so an index found in one is used in the other.
 */
#include "Quillox/foundation/controls/SegmentedPicker.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/controls/ChoiceGroup.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Typography.h"
#include "Quillox/foundation/layout/Layout.h"

#include <QRadioButton>
#include <QtMath>

#include <cmath>

namespace quillox {
namespace {

constexpr int trackPadding = 2;
constexpr int thumbRadius = controlRadius - 1;
constexpr int segmentPadding = 10;
constexpr int narrowestSegment = 34;

/// A radio button to a screen reader. The picker paints the selection behind it.
class SegmentButton : public QRadioButton {
public:
    explicit SegmentButton(const Segment& segment)
        : m_segment(segment)
    {
        // One of a group, whose box is the whole segment.
        setAccessibility(this, {.label = segment.title, .role = QAccessible::RadioButton});
        if (!segment.icon.isNull())
            setToolTip(segment.title);
        // Under Qt's own exclusivity the checked button among several cannot be unchecked, so
        // setSelection() could not clear the choice.
        setAutoExclusive(false);
        setFocusPolicy(Qt::TabFocus);
        appTypography(this, TextStyle::body);
    }

    QSize sizeHint() const override
    {
        const int content = m_segment.icon.isNull() ? qCeil(labelWidth(font(), m_segment.title)) : iconSide();
        // A label 40 wide gives 40 + 2 * 10 = 60, while one 10 wide gives 30 and is raised to 34.
        // The height leaves out the track's padding, which the row adds again around the buttons.
        return {std::max(narrowestSegment, content + 2 * segmentPadding),
                controlHeight(fontMetrics()) - 2 * trackPadding};
    }

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    // A click leaves the check state alone. The picker sets it from the clicked signal, so that
    // the buttons, the thumb and m_selection change together.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override
    {
        Canvas canvas(this);
        // The checked segment gets no wash, as the thumb already lies behind it.
        if (!isChecked() && isEnabled() && (underMouse() || isDown()))
            Surface{.fill = Color::fill.opacity(isDown() ? 2 : 1), .radius = thumbRadius}.paint(canvas, rect());
        paintFocusRing(canvas, *this, rect(), thumbRadius);
        const Color color = isChecked() ? Color::onAccent : Color::primary;
        m_segment.icon.paint(canvas, centeredSquare(rect(), iconSide()), color);
        canvas.setPen(color.resolved());
        if (m_segment.icon.isNull())
            drawLabel(canvas, rect(), Qt::AlignCenter, m_segment.title);
    }

private:
    // Counts on a font sized in pixels, since QFont answers -1 for the pixel size of one sized in
    // points. At 13 pixels the icon is 18 wide.
    int iconSide() const { return font().pixelSize() + 5; }

    Segment m_segment;
};

} // namespace

SegmentedPicker::SegmentedPicker(const QList<Segment>& segments)
{
    Row row;
    for (const Segment& segment : segments) {
        auto* button = new SegmentButton(segment);
        connect(button, &QAbstractButton::clicked, this, [this, id = segment.id] {
            setSelection(id);
            emit picked(id);
        });
        m_ids.append(segment.id);
        m_buttons.append(button);
        row.add(expanding(button));
    }
    row.padding(trackPadding).attachTo(this);
    m_group = new ChoiceGroup(this, m_buttons);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SegmentedPicker::setSelection(std::optional<int> id)
{
    // Without an id, or with an unknown one, this is -1, which matches no button, so the loop
    // unchecks them all.
    const qsizetype selected = id ? m_ids.indexOf(*id) : -1;
    for (qsizetype index = 0; index < m_buttons.size(); ++index)
        m_buttons[index]->setChecked(index == selected);
    // m_selection still holds the earlier choice here, so it must be set after this. The thumb
    // slides only from one segment to another; a first choice jumps, or it would slide in from -1.
    if (selected >= 0 && m_selection)
        m_thumbIndex.animateTo(qreal(selected), Spring{0.22, 0.9});
    else
        m_thumbIndex.jumpTo(qreal(selected));
    m_selection = selected >= 0 ? id : std::nullopt;
}

QAbstractButton* SegmentedPicker::segment(int id) const
{
    // An unknown id gives the index -1, for which value() answers null.
    return m_buttons.value(m_ids.indexOf(id));
}

void SegmentedPicker::shareOneChoice(const QList<SegmentedPicker*>& pickers)
{
    QList<QAbstractButton*> buttons;
    for (SegmentedPicker* picker : pickers) {
        // Each picker's own group goes before the joint one is made. The first picker then holds
        // the group for all, and the others hold null.
        delete std::exchange(picker->m_group, nullptr);
        buttons.append(picker->m_buttons);
    }
    if (!pickers.isEmpty())
        pickers.first()->m_group = new ChoiceGroup(pickers.first(), buttons);
}

void SegmentedPicker::paintEvent(QPaintEvent*)
{
    Canvas canvas(this);
    Surface{.fill = Color::fill.opacity(1.2), .radius = controlRadius + 1}.paint(canvas, rect());
    if (!m_selection)
        return;
    // Keeps both lookups below within the list. A selection implies at least one button, so the
    // upper end is not below 0.
    const qreal index = std::clamp(m_thumbIndex.value(), 0.0, qreal(m_buttons.size() - 1));
    const QRectF from = m_buttons[qsizetype(std::floor(index))]->geometry();
    const QRectF to = m_buttons[qsizetype(std::ceil(index))]->geometry();
    // At index 1.25 the share is 0.25: between buttons at x 100 and 160, 60 and 80 wide, the thumb
    // lies at 115 and is 65 wide.
    const qreal share = index - std::floor(index);
    const QRectF thumb(std::lerp(from.x(), to.x(), share), from.y(), std::lerp(from.width(), to.width(), share),
                       from.height());
    Surface{.fill = Color::accent, .radius = thumbRadius}.paint(canvas, thumb);
}

} // namespace quillox
