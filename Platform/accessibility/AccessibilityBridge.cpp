#include "Platform/accessibility/AccessibilityBridge.h"

#include "Platform/desktop/ScreenPixels.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace platform {
namespace {

/// The name under which Qt's bridge keeps its connection to the accessibility bus.
constexpr auto connectionName = "a11y";
constexpr auto treePath = "/org/a11y/atspi/accessible";
constexpr auto rootPath = "/org/a11y/atspi/accessible/root";
constexpr auto nullPath = "/org/a11y/atspi/null";
constexpr auto accessibleInterface = "org.a11y.atspi.Accessible";
constexpr auto componentInterface = "org.a11y.atspi.Component";
constexpr auto textInterface = "org.a11y.atspi.Text";

/// AT-SPI's numbers for the roles that Qt 6.4 has no name for.
enum class SpiRole : uint { checkMenuItem = 8, radioMenuItem = 45, toggleButton = 62 };
enum class CoordinateType : uint { screen = 0, window = 1, parent = 2 };

QAccessibleInterface* interfaceAt(const QString& path)
{
    if (path == rootPath)
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    const QString prefix = QString(treePath) + '/';
    bool isNumber = false;
    const QAccessible::Id id = path.startsWith(prefix) ? path.mid(prefix.size()).toUInt(&isNumber) : 0;
    return isNumber ? QAccessible::accessibleInterface(id) : nullptr;
}

QString pathOf(QAccessibleInterface* interface)
{
    if (!interface || !interface->isValid())
        return nullPath;
    if (interface->role() == QAccessible::Application)
        return rootPath;
    return QString(treePath) + '/' + QString::number(QAccessible::uniqueId(interface));
}

std::optional<SpiRole> mendedRole(QAccessibleInterface* interface)
{
    const QAccessible::Role role = interface->role();
    if (role == QAccessible::Button && interface->state().checkable)
        return SpiRole::toggleButton;
    const auto* action = qobject_cast<const QAction*>(interface->object());
    if (role != QAccessible::MenuItem || !action || !action->isCheckable())
        return std::nullopt;
    const QActionGroup* group = action->actionGroup();
    const bool isExclusive = group && group->exclusionPolicy() != QActionGroup::ExclusionPolicy::None;
    return isExclusive ? SpiRole::radioMenuItem : SpiRole::checkMenuItem;
}

QString nameOf(SpiRole role)
{
    switch (role) {
    case SpiRole::checkMenuItem: return "check menu item";
    case SpiRole::radioMenuItem: return "radio menu item";
    case SpiRole::toggleButton: return "toggle button";
    }
    return {};
}

/// Where the coordinates of that kind start, in the screen's pixels.
QPoint originOf(QAccessibleInterface* interface, uint coordinateType)
{
    QRect reference;
    if (coordinateType == uint(CoordinateType::window) && interface->window())
        reference = interface->window()->geometry();
    else if (coordinateType == uint(CoordinateType::parent) && interface->parent())
        reference = interface->parent()->rect();
    return reference.isValid() ? toScreenPixels(reference).topLeft() : QPoint();
}

QRect inPixels(QAccessibleInterface* interface, const QRect& rect, uint coordinateType)
{
    return rect.isValid() ? toScreenPixels(rect).translated(-originOf(interface, coordinateType)) : QRect();
}

QPoint fromPixels(QAccessibleInterface* interface, int x, int y, uint coordinateType)
{
    return fromScreenPixels(QPoint(x, y) + originOf(interface, coordinateType));
}

QDBusArgument rectangle(const QRect& rect)
{
    QDBusArgument argument;
    argument.beginStructure();
    argument << rect.x() << rect.y() << rect.width() << rect.height();
    argument.endStructure();
    return argument;
}

QDBusArgument reference(const QDBusConnection& connection, const QString& path)
{
    QDBusArgument argument;
    argument.beginStructure();
    argument << connection.baseService() << QDBusObjectPath(path);
    argument.endStructure();
    return argument;
}

QAccessibleInterface* deepestChildAt(QAccessibleInterface* interface, const QPoint& point)
{
    QAccessibleInterface* found = nullptr;
    for (QAccessibleInterface* child = interface->childAt(point.x(), point.y()); child;
         child = child->childAt(point.x(), point.y()))
        found = child;
    return found;
}

/// Answers the calls that Qt's bridge gets wrong, and hands every other one on to it.
class MendedTree : public QDBusVirtualObject {
public:
    explicit MendedTree(QDBusVirtualObject* bridge)
        : m_bridge(bridge)
    {
    }

    QString introspect(const QString& path) const override { return m_bridge ? m_bridge->introspect(path) : QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QAccessibleInterface* interface = interfaceAt(message.path());
        if (interface && interface->isValid()) {
            if (const auto reply = answer(*interface, message, connection))
                return connection.send(*reply);
        }
        return m_bridge && m_bridge->handleMessage(message, connection);
    }

private:
    static std::optional<QDBusMessage> answer(QAccessibleInterface& interface, const QDBusMessage& message,
                                              const QDBusConnection& connection)
    {
        const QString member = message.member();
        const QVariantList arguments = message.arguments();
        const auto unsignedAt = [&](qsizetype index) { return arguments.value(index).toUInt(); };
        const auto integerAt = [&](qsizetype index) { return arguments.value(index).toInt(); };

        if (message.interface() == accessibleInterface) {
            const auto role = mendedRole(&interface);
            if (role && member == "GetRole")
                return message.createReply(uint(*role));
            if (role && (member == "GetRoleName" || member == "GetLocalizedRoleName"))
                return message.createReply(nameOf(*role));
        } else if (message.interface() == componentInterface) {
            if (member == "GetExtents")
                return message.createReply(
                    QVariant::fromValue(rectangle(inPixels(&interface, interface.rect(), unsignedAt(0)))));
            if (member == "GetPosition") {
                const QRect box = inPixels(&interface, interface.rect(), unsignedAt(0));
                return message.createReply({box.x(), box.y()});
            }
            if (member == "GetSize") {
                const QRect box = inPixels(&interface, interface.rect(), uint(CoordinateType::screen));
                return message.createReply({box.width(), box.height()});
            }
            const QPoint point = fromPixels(&interface, integerAt(0), integerAt(1), unsignedAt(2));
            if (member == "Contains")
                return message.createReply(interface.rect().contains(point));
            if (member == "GetAccessibleAtPoint")
                return message.createReply(
                    QVariant::fromValue(reference(connection, pathOf(deepestChildAt(&interface, point)))));
        } else if (QAccessibleTextInterface* text = interface.textInterface();
                   text && message.interface() == textInterface) {
            QRect box;
            if (member == "GetCharacterExtents")
                box = inPixels(&interface, text->characterRect(integerAt(0)), unsignedAt(1));
            else if (member == "GetRangeExtents")
                box = inPixels(&interface, rangeRect(*text, integerAt(0), integerAt(1)), unsignedAt(2));
            else if (member == "GetOffsetAtPoint")
                return message.createReply(
                    text->offsetAtPoint(fromPixels(&interface, integerAt(0), integerAt(1), unsignedAt(2))));
            else
                return std::nullopt;
            return message.createReply({box.x(), box.y(), box.width(), box.height()});
        }
        return std::nullopt;
    }

    static QRect rangeRect(QAccessibleTextInterface& text, int start, int end)
    {
        QRect united;
        for (int offset = start; offset < end; ++offset)
            united |= text.characterRect(offset);
        return united;
    }

    QPointer<QDBusVirtualObject> m_bridge;
};

/// Takes the bridge's place on the bus once it is there, which is when assistive technology has asked for it.
void takeBridgesPlace()
{
    QDBusConnection connection(connectionName);
    auto* bridge =
        qobject_cast<QDBusVirtualObject*>(connection.isConnected() ? connection.objectRegisteredAt(treePath) : nullptr);
    if (!bridge || dynamic_cast<MendedTree*>(bridge))
        return;
    auto* mended = new MendedTree(bridge);
    mended->setParent(bridge);
    connection.unregisterObject(treePath, QDBusConnection::UnregisterTree);
    if (!connection.registerVirtualObject(treePath, mended, QDBusConnection::SubPath))
        connection.registerVirtualObject(treePath, bridge, QDBusConnection::SubPath);
}

class BridgeWatcher : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool isActive) override
    {
        // The bridge puts itself on the bus just after it has said that it is active.
        if (isActive)
            QTimer::singleShot(0, QCoreApplication::instance(), &takeBridgesPlace);
    }
};

} // namespace

void mendAccessibilityBridge()
{
    static BridgeWatcher watcher;
    static bool isWatching = false;
    if (std::exchange(isWatching, true))
        return;
    QAccessible::installActivationObserver(&watcher);
    QTimer::singleShot(0, QCoreApplication::instance(), &takeBridgesPlace);
}

} // namespace platform
