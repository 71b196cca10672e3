#include "Quillox/foundation/controls/Accessibility.h"

#include "Platform/accessibility/AccessibilityBridge.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

namespace quillox {
namespace {

constexpr auto roleProperty = "quilloxAccessibleRole";
constexpr auto announcerName = "quilloxAnnouncer";
constexpr std::chrono::seconds announcementLifetime{30};

/// A widget in the role that it was given. Without a role it is hidden, with all that it contains. A label that has
/// no name of its own gives its text as text too, for review and braille; one with a name keeps to the name, which a
/// screen reader would otherwise pass over for the text.
class AccessibleInRole : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && label() && !isHidden() && widget()->accessibleName().isEmpty())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    QString text(QAccessible::Text kind) const override
    {
        if (isHidden())
            return {};
        QString own = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && own.isEmpty()) {
            if (const auto* label = qobject_cast<QLabel*>(widget()))
                own = label->text();
            else if (const auto* button = qobject_cast<QAbstractButton*>(widget()))
                own = QString(button->text()).remove(QRegularExpression("&(?!&)"));
        }
        return own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.invisible = result.invisible || isHidden();
        if (const auto* button = qobject_cast<QAbstractButton*>(widget()); button && button->isCheckable()) {
            // A page is selected, where a check box or radio button is checked.
            const bool isPage = role() == QAccessible::PageTab;
            result.selectable = isPage;
            result.selected = isPage && button->isChecked();
            result.checkable = !isPage;
            result.checked = !isPage && button->isChecked();
        }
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
    QLabel* label() const { return qobject_cast<QLabel*>(widget()); }
    QString shownText() const { return label() ? label()->text() : QString(); }
};

/// Qt calls a window of plain widgets a client, which a screen reader takes for a mere pane. A widget may be made
/// before it is put into a window, so the role is asked for each time.
class AccessibleWidget : public AccessibleInRole {
public:
    explicit AccessibleWidget(QWidget* widget)
        : AccessibleInRole(widget)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
    }
};

/// Qt leaves windows of type Qt::Popup out of the application's children, and with them every popover, so that a
/// screen reader could find nothing of one but the control in focus.
class AccessibleApplication : public QAccessibleApplication {
public:
    int childCount() const override { return int(windows().size()); }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(windows().indexOf(child->object())) : -1;
    }

    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(windows().value(index));
    }

private:
    static QObjectList windows()
    {
        QObjectList found;
        for (const QWindow* window : QGuiApplication::topLevelWindows()) {
            const bool isListed = window->type() == Qt::Popup ? window->isVisible() : window->type() != Qt::Desktop;
            if (const QAccessibleInterface* root = isListed ? window->accessibleRoot() : nullptr;
                root && root->object())
                found.append(root->object());
        }
        return found;
    }
};

/// A check box or radio button that paints itself: Qt would report the box of the standard indicator alone.
bool isOwnButton(const QObject* object)
{
    const QMetaObject* type = object->metaObject();
    return (qobject_cast<const QCheckBox*>(object) && type != &QCheckBox::staticMetaObject)
        || (qobject_cast<const QRadioButton*>(object) && type != &QRadioButton::staticMetaObject);
}

QAccessibleInterface* makeInterface(const QString&, QObject* object)
{
    if (!object)
        return nullptr;
    if (object == QCoreApplication::instance())
        return new AccessibleApplication;
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (const QVariant role = object->property(roleProperty); role.isValid())
        return new AccessibleInRole(widget, QAccessible::Role(role.toInt()));
    if (isOwnButton(object))
        return new AccessibleInRole(
            widget, qobject_cast<QCheckBox*>(object) ? QAccessible::CheckBox : QAccessible::RadioButton);
    if (qobject_cast<QLabel*>(object) && object->metaObject() != &QLabel::staticMetaObject)
        return new AccessibleInRole(widget, QAccessible::StaticText);
    // Plain widgets and those made straight from them, of which Qt knows no more than that they are widgets.
    const QMetaObject* type = object->metaObject();
    if (type == &QWidget::staticMetaObject || type->superClass() == &QWidget::staticMetaObject
        || object->inherits("quillox::Popover"))
        return new AccessibleWidget(widget);
    return nullptr;
}

/// Qt asks the factory installed last first, and would give the widgets of this toolkit its standard interfaces.
void preferOwnInterfaces()
{
    QAccessible::removeFactory(makeInterface);
    QAccessible::installFactory(makeInterface);
}

void installInterfaces()
{
    preferOwnInterfaces();
    platform::mendAccessibilityBridge();
    // Once QApplication has installed the factory of Qt's widgets, which it does after this.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &preferOwnInterfaces, Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(installInterfaces)

void setRole(QWidget* widget, QAccessible::Role role)
{
    if (widget->property(roleProperty) == int(role))
        return;
    preferOwnInterfaces();
    widget->setProperty(roleProperty, int(role));
    // Giving the widget a name or a text has made Qt cache an interface in the old role. Qt caches an interface for
    // each class that the widget has been seen as, and one made while a base class's constructor ran is found only
    // under that class; deleting an interface makes Qt forget every one cached for the widget, and those would outlive
    // it, a few hundred bytes each time. So only one in the wrong role goes: an interface that the query has just
    // made is in the new role already.
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget);
    const auto* own = dynamic_cast<AccessibleInRole*>(cached);
    if (cached && !(own && own->role() == role))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

/// Where announcements come into view: a status bar, in a window of its own that never shows on the screen. A screen
/// reader reads a notification within a status bar as it appears, without calling it a notification, as it reads a
/// desktop program's status bar; but before a notification within a dialog it would read the whole dialog again.
QWidget* announcementBar()
{
    static QPointer<QWidget> bar;
    if (!bar) {
        auto* window = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        window->setObjectName(announcerName);
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->setAttribute(Qt::WA_TransparentForMouseEvents);
        window->setFocusPolicy(Qt::NoFocus);
        bar = new QWidget(window);
        setRole(bar, QAccessible::StatusBar);
        window->show();
    }
    return bar;
}

/// Watches its widget until the widget is first shown in an active window, then runs the introduction, later.
class Introduction : public QObject {
public:
    Introduction(QWidget* widget, std::function<void()> introduce)
        : QObject(widget)
        , m_introduce(std::move(introduce))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = static_cast<QWidget*>(watched);
        // Shown in a window that is active already, as a view pushed into it is.
        const bool isShownActive = event->type() == QEvent::Show && widget->isActiveWindow();
        if (!m_hasRun && (event->type() == QEvent::WindowActivate || isShownActive)) {
            m_hasRun = true;
            QTimer::singleShot(0, this, [this] {
                m_introduce();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_introduce;
    bool m_hasRun = false;
};

} // namespace

void introduceOnceActive(QWidget* widget, std::function<void()> introduce)
{
    new Introduction(widget, std::move(introduce));
}

void announce(QWidget* widget, const QString& message, const QString& detail)
{
    if (!widget->isVisible())
        return;
    // The screen reader asks for the text only once it comes to the event, maybe after the next announcement: so each
    // has a notification of its own, which lives on for long enough to be asked.
    auto* notification = new QWidget(announcementBar());
    setRole(notification, QAccessible::Notification);
    notification->setAccessibleName(message);
    notification->setAccessibleDescription(detail);
    // Coming into view is what is announced; it need not stay in view after.
    notification->show();
    notification->hide();
    QTimer::singleShot(announcementLifetime, notification, &QObject::deleteLater);
}

void setAccessibility(QWidget* widget, const Accessibility& accessibility)
{
    if (accessibility.role)
        setRole(widget, *accessibility.role);
    if (!accessibility.identifier.isEmpty())
        widget->setObjectName(accessibility.identifier);
    const bool isRenamed = !accessibility.label.isEmpty() && accessibility.label != widget->accessibleName();
    if (isRenamed)
        widget->setAccessibleName(accessibility.label);

    QStringList parts{accessibility.value, accessibility.hint};
    parts.removeAll(QString());
    if (const QString description = parts.join(". "); description != widget->accessibleDescription())
        widget->setAccessibleDescription(description);
    // Such as a button that turns from "Activate" into "Deactivate" as it is pressed, and keeps the focus.
    if (isRenamed && widget->hasFocus() && !widget->isWindow())
        announce(widget, widget->accessibleName(), widget->accessibleDescription());
}

void hideFromAccessibility(QWidget* widget)
{
    setRole(widget, QAccessible::NoRole);
}

} // namespace quillox
