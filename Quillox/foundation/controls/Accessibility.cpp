#include "Quillox/foundation/controls/Accessibility.h"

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

private:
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
    // Qt ignores a factory that it has already.
    QAccessible::installFactory(makeInterface);
    widget->setProperty(roleProperty, int(role));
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
