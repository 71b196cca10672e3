#include "Quillox/foundation/layout/Layout.h"

#include "Quillox/foundation/design/Theme.h"

namespace quillox {
namespace {

QSpacerItem* makeSpacer(int length, bool stretches, StackLayout::Direction direction)
{
    const auto along = stretches ? QSizePolicy::MinimumExpanding : QSizePolicy::Fixed;
    if (direction == StackLayout::Direction::column)
        return new QSpacerItem(0, length, QSizePolicy::Fixed, along);
    return new QSpacerItem(length, 0, along, QSizePolicy::Fixed);
}

/// Qt passes a change of size outwards by one widget for each turn of the event loop.
void activateLayouts(QWidget* widget)
{
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden())
            activateLayouts(child);
    }
    if (widget->layout())
        widget->layout()->activate();
}

} // namespace

Item::Item(QWidget* widget)
    : m_widget(widget)
{
}

Item::Item(QLayout* layout)
    : m_layout(layout)
{
}

Item::Item(const Stack& stack)
    : m_stack(std::make_shared<Stack>(stack))
{
}

Item::Item(Stretch stretch)
    : m_gap(stretch.minimum)
    , m_stretches(true)
{
}

Item::Item(Space space)
    : m_gap(space.length)
{
}

Stack::Stack(StackLayout::Direction direction, Align alignment, int spacing, Items items)
    : m_direction(direction)
    , m_alignment(alignment)
    , m_spacing(spacing)
    , m_items(std::move(items))
{
}

Stack& Stack::aligned(Align alignment)
{
    m_alignment = alignment;
    return *this;
}

Stack& Stack::padding(QMargins margins)
{
    m_padding = margins;
    return *this;
}

Stack& Stack::expanding(Qt::Orientations directions)
{
    m_expanding = directions;
    return *this;
}

Stack& Stack::add(Item item)
{
    m_items.push_back(std::move(item));
    return *this;
}

StackLayout* Stack::attachTo(QWidget* widget) const
{
    Theme::shared();
    // Built first, because that takes the widgets which are to stay out of the old layout.
    StackLayout* layout = toLayout();
    if (auto* old = qobject_cast<StackLayout*>(widget->layout()))
        old->clear();
    delete widget->layout();
    widget->setLayout(layout);
    return layout;
}

QWidget* Stack::toWidget() const
{
    auto* widget = new QWidget;
    attachTo(widget);
    return widget;
}

StackLayout* Stack::toLayout() const
{
    auto* layout = new StackLayout(m_direction, m_spacing, m_alignment);
    layout->setContentsMargins(m_padding);
    layout->setExpanding(m_expanding);
    for (const Item& item : m_items) {
        if (item.m_widget)
            layout->addWidget(item.m_widget);
        else if (item.m_layout)
            layout->addLayout(item.m_layout);
        else if (item.m_stack)
            layout->addLayout(item.m_stack->toLayout());
        else if (item.m_gap)
            layout->addItem(makeSpacer(*item.m_gap, item.m_stretches, m_direction));
    }
    return layout;
}

Column::Column(int spacing, Items items)
    : Stack(StackLayout::Direction::column, Align::leading, spacing, std::move(items))
{
}

Row::Row(int spacing, Items items)
    : Stack(StackLayout::Direction::row, Align::center, spacing, std::move(items))
{
}

Adaptive::Adaptive(int spacing, Items items)
    : Stack(StackLayout::Direction::rowOrColumn, Align::leading, spacing, std::move(items))
{
}

Layers::Layers(Items items)
    : Stack(StackLayout::Direction::layers, Align::center, 0, std::move(items))
{
}

Grid::Grid(int columns, int columnSpacing, int rowSpacing, const Items& cells)
    : Column(rowSpacing)
{
    const auto perRow = std::size_t(std::max(1, columns));
    for (std::size_t first = 0; first < cells.size(); first += perRow) {
        Row row(columnSpacing);
        for (std::size_t index = first; index < first + perRow; ++index)
            row.add(Column(0, {index < cells.size() ? cells[index] : Space{}}).aligned(Align::fill).expanding());
        add(row.aligned(Align::fill));
    }
}

QSize fittingSize(QWidget* widget, std::optional<int> width)
{
    widget->ensurePolished();
    activateLayouts(widget);
    const auto bounded = [&](QSize size) {
        return size.expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize());
    };
    QSize size = bounded({width.value_or(widget->sizeHint().width()), widget->sizeHint().height()});
    if (widget->hasHeightForWidth())
        size.setHeight(widget->heightForWidth(size.width()));
    return bounded(size);
}

} // namespace quillox
