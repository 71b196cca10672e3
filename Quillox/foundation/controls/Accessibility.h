// What a screen reader says of a widget.
#pragma once

#include <QAccessible>
#include <QWidget>

#include <functional>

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

/// Has a screen reader say the message, then the detail, once, wherever the focus is, while the widget that it comes
/// from is on the screen: for what appears or changes as the result of what the user did, such as an error, a new page
/// or a new status. The desktop's protocol would send a
/// control's new name only as a reference to the control, as Qt 6.4 does, which a screen reader cannot speak, and has
/// no announcement that Qt could send; a notification that comes into view is read out whole.
void announce(QWidget* widget, const QString& message, const QString& detail = {});

/// Runs `introduce` once, as soon as the widget is shown in an active window: after a screen reader has read the window
/// and the control in focus, which an announcement made any earlier would come before, or be lost among.
void introduceOnceActive(QWidget* widget, std::function<void()> introduce);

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
