#include "Quillox/foundation/controls/Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>

namespace quillox {
namespace {

constexpr auto roleProperty = "quilloxAccessibleRole";

/// A widget in the role that it was given. Without a role it is hidden, with all that it contains.
class AccessibleInRole : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text kind) const override
    {
        if (isHidden())
            return {};
        const QString own = QAccessibleWidget::text(kind);
        const auto* label = qobject_cast<QLabel*>(widget());
        return kind == QAccessible::Name && own.isEmpty() && label ? label->text() : own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.invisible = result.invisible || isHidden();
        return result;
    }

    int childCount() const override { return isHidden() ? 0 : QAccessibleWidget::childCount(); }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressableButton())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && pressableButton())
            pressableButton()->animateClick();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    /// A button in another role, such as a link, can still be pressed.
    QAbstractButton* pressableButton() const
    {
        return widget()->isEnabled() && !isHidden() ? qobject_cast<QAbstractButton*>(widget()) : nullptr;
    }

    bool isHidden() const { return role() == QAccessible::NoRole; }
};

QAccessibleInterface* makeInterface(const QString&, QObject* object)
{
    const QVariant role = object && object->isWidgetType() ? object->property(roleProperty) : QVariant();
    return role.isValid() ? new AccessibleInRole(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()))
                          : nullptr;
}

void setRole(QWidget* widget, QAccessible::Role role)
{
    if (widget->property(roleProperty) == int(role))
        return;
    // Qt ignores a factory that it has already.
    QAccessible::installFactory(makeInterface);
    widget->setProperty(roleProperty, int(role));
    // Giving the widget a name or a text has made Qt cache an interface in the old role.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

} // namespace

void setAccessibility(QWidget* widget, const Accessibility& accessibility)
{
    if (accessibility.role)
        setRole(widget, *accessibility.role);
    if (!accessibility.identifier.isEmpty())
        widget->setObjectName(accessibility.identifier);
    if (!accessibility.label.isEmpty() && accessibility.label != widget->accessibleName())
        widget->setAccessibleName(accessibility.label);

    QStringList parts{accessibility.value, accessibility.hint};
    parts.removeAll(QString());
    if (const QString description = parts.join(". "); description != widget->accessibleDescription())
        widget->setAccessibleDescription(description);
}

void hideFromAccessibility(QWidget* widget)
{
    setRole(widget, QAccessible::NoRole);
}

} // namespace quillox
