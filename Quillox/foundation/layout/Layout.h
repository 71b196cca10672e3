// Lets the code of a view have the shape of the screen:
//
//     Column{tokens.spacing.medium, {
//         new Text{tr("Custom Duration"), TextStyle::headline},
//         Row{tokens.spacing.small, {Stretch{}, cancelButton, applyButton}},
//     }}.padding(tokens.spacing.large).attachTo(this);
#pragma once

#include "Quillox/foundation/layout/StackLayout.h"

#include <QWidget>

#include <memory>

namespace quillox {

/// Takes the room that nothing else wants.
struct Stretch {
    int minimum = 0;
};

/// A fixed gap, in addition to the stack's spacing.
struct Space {
    int length = 0;
};

class Stack;

/// One thing in a stack. A null widget is left out, and a hidden one takes no room.
class Item {
public:
    Item(QWidget* widget);
    Item(QLayout* layout);
    Item(const Stack& stack);
    Item(Stretch stretch);
    Item(Space space);

private:
    friend class Stack;

    QWidget* m_widget = nullptr;
    QLayout* m_layout = nullptr;
    std::shared_ptr<const Stack> m_stack;
    std::optional<int> m_gap;
    bool m_stretches = false;
};

using Items = std::vector<Item>;

/// The description of a layout. It makes nothing until it is attached, which hands its widgets to their parent.
class Stack {
public:
    Stack& aligned(Align alignment);
    Stack& centered() { return aligned(Align::center); }
    Stack& padding(int all) { return padding(all, all); }
    Stack& padding(int horizontal, int vertical) { return padding({horizontal, vertical, horizontal, vertical}); }
    Stack& padding(QMargins margins);
    /// Takes all the room that it is offered; expanding neighbours get equal shares.
    Stack& expanding(Qt::Orientations directions = Qt::Horizontal);
    Stack& add(Item item);

    /// Becomes the widget's layout. Attaching again replaces what was there; its widgets are deleted later.
    StackLayout* attachTo(QWidget* widget) const;
    /// A new plain widget with this layout.
    QWidget* toWidget() const;
    /// A new layout, to be added to another.
    StackLayout* toLayout() const;

protected:
    Stack(StackLayout::Direction direction, Align alignment, int spacing, Items items);

private:
    StackLayout::Direction m_direction;
    Align m_alignment;
    int m_spacing;
    Items m_items;
    QMargins m_padding;
    Qt::Orientations m_expanding;
};

/// Top to bottom. Controls sit at the leading edge and everything else fills the width; centered(), only expanding
/// items fill it.
struct Column : Stack {
    explicit Column(int spacing = 0, Items items = {});
};

/// Side by side, centred vertically unless aligned() otherwise.
struct Row : Stack {
    explicit Row(int spacing = 0, Items items = {});
};

/// A row while its items fit at their natural widths and texts are of the usual size, else a column.
struct Adaptive : Stack {
    explicit Adaptive(int spacing = 0, Items items = {});
};

/// Back to front, each centred; expanding items cover the whole area.
struct Layers : Stack {
    explicit Layers(Items items);
};

/// Cells of equal width, filled row by row.
struct Grid : Column {
    Grid(int columns, int columnSpacing, int rowSpacing, const Items& cells);
};

/// Makes a widget take all the room that it is offered.
template<typename Widget>
Widget* expanding(Widget* widget, Qt::Orientations directions = Qt::Horizontal)
{
    QSizePolicy policy = widget->sizePolicy();
    if (directions.testFlag(Qt::Horizontal))
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
    if (directions.testFlag(Qt::Vertical))
        policy.setVerticalPolicy(QSizePolicy::Expanding);
    widget->setSizePolicy(policy);
    return widget;
}

template<typename Widget>
Widget* fixedWidth(Widget* widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

/// The size at which nothing in the widget is cut off or left empty, at that width or else at its natural one.
/// Changes that Qt has not laid out yet are taken into account.
QSize fittingSize(QWidget* widget, std::optional<int> width = {});

} // namespace quillox
