// What a screen reader says of a widget.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace quillox {

struct Accessibility {
    QString label;
    /// Read before the hint, as part of the description: the desktop's protocol gives buttons no value.
    QString value;
    QString hint;
    /// The widget's object name, by which tests find it.
    QString identifier;
    /// For a heading, a group, a picture or a link. Leave it out for other controls, which know their role.
    std::optional<QAccessible::Role> role;
};

/// An empty label or identifier leaves the present one. What has not changed is not announced again; a new label of
/// the control in focus is announced at once, with its description.
void setAccessibility(QWidget* widget, const Accessibility& accessibility);

/// For decoration, and for texts that their control's label repeats.
void hideFromAccessibility(QWidget* widget);

/// setAccessibility() for use inside a layout.
template<typename Widget>
Widget* accessible(Widget* widget, const Accessibility& accessibility)
{
    setAccessibility(widget, accessibility);
    return widget;
}

/// hideFromAccessibility() for use inside a layout.
template<typename Widget>
Widget* decorative(Widget* widget)
{
    hideFromAccessibility(widget);
    return widget;
}

} // namespace quillox
