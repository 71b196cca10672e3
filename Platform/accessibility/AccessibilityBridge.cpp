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

#include <algorithm>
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

/// What a field that takes a secret shows of each of its letters, and so all that it tells a screen reader.
constexpr QChar secretMark{0x25CF};

/// AT-SPI's numbers for the roles that Qt 6.4 has no name for.
enum class SpiRole : uint { checkMenuItem = 8, radioMenuItem = 45, toggleButton = 62 };
enum class CoordinateType : uint { screen = 0, window = 1, parent = 2 };
/// AT-SPI's units of text: the kinds of boundary of the older calls, then the granularities of the newer one.
enum class TextBoundary : uint { character = 0 };
enum class TextGranularity : uint { character = 0 };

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

enum class Side { at, before, after };

struct Span {
    int start;
    int end;
};

/// Where the unit of the secret's marks at, before or after the offset lies. Each mark is a character, and all of them
/// make one word, sentence, line and paragraph, as they do in the desktop's own fields.
Span secretSpan(int count, int offset, bool isCharacter, Side side)
{
    const Span none{std::clamp(offset, 0, count), std::clamp(offset, 0, count)};
    if (!isCharacter) {
        const bool isInside = side == Side::at || (side == Side::before && offset >= count);
        return isInside && count > 0 ? Span{0, count} : none;
    }
    const int start = side == Side::at ? offset : side == Side::before ? offset - 1 : offset + 1;
    return start >= 0 && start < count ? Span{start, start + 1} : none;
}

/// What a field that takes a secret answers of its text: a mark for each character, as it shows them. Qt's bridge
/// answers nothing there, of which a screen reader can say only "blank".
std::optional<QDBusMessage> answerOfSecret(QAccessibleTextInterface& text, const QDBusMessage& message)
{
    const QString member = message.member();
    const QVariantList arguments = message.arguments();
    const int count = text.characterCount();
    const QString marks(count, secretMark);
    const int offset = arguments.value(0).toInt();
    if (member == "GetText") {
        const int start = std::clamp(offset, 0, count);
        const int end = arguments.value(1).toInt() < 0 ? count : std::clamp(arguments.value(1).toInt(), start, count);
        return message.createReply(marks.mid(start, end - start));
    }
    if (member == "GetCharacterAtOffset")
        return message.createReply(offset >= 0 && offset < count ? int(secretMark.unicode()) : 0);

    const std::pair<const char*, Side> sides[] = {{"GetTextAtOffset", Side::at},
                                                  {"GetStringAtOffset", Side::at},
                                                  {"GetTextBeforeOffset", Side::before},
                                                  {"GetTextAfterOffset", Side::after}};
    const auto side =
        std::find_if(std::begin(sides), std::end(sides), [&](const auto& each) { return member == each.first; });
    if (side == std::end(sides))
        return std::nullopt;
    // The older calls count boundaries, the newer one granularities; both start from the character.
    const bool isCharacter = member == "GetStringAtOffset"
        ? arguments.value(1).toUInt() == uint(TextGranularity::character)
        : arguments.value(1).toUInt() == uint(TextBoundary::character);
    const Span span = secretSpan(count, offset, isCharacter, side->second);
    return message.createReply({marks.mid(span.start, span.end - span.start), span.start, span.end});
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
            if (interface.state().passwordEdit) {
                if (auto reply = answerOfSecret(*text, message))
                    return reply;
            }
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

QAccessible::UpdateHandler handlerBefore = nullptr;
void updateHidingSecrets(QAccessibleEvent* event);

void passOn(QAccessibleEvent* event)
{
    if (handlerBefore)
        return handlerBefore(event);
    // With no handler installed, Qt hands each event to its bridge.
    QAccessible::installUpdateHandler(nullptr);
    if (event->type() == QAccessible::TableModelChanged) {
        // Qt has already had the table take the change in, and would move its cells a second time.
        const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        QAccessibleTableModelChangeEvent again(event->accessibleInterface(),
                                               QAccessibleTableModelChangeEvent::DataChanged);
        again.setFirstRow(change->firstRow());
        again.setFirstColumn(change->firstColumn());
        again.setLastRow(change->lastRow());
        again.setLastColumn(change->lastColumn());
        QAccessible::updateAccessibility(&again);
    } else {
        QAccessible::updateAccessibility(event);
    }
    QAccessible::installUpdateHandler(&updateHidingSecrets);
}

/// Qt's line edit tells the characters typed into it and taken out of it, even where it shows only marks for them.
/// A field that takes a secret tells its marks instead, as the desktop's own fields do.
void updateHidingSecrets(QAccessibleEvent* event)
{
    QAccessibleInterface* interface = event->accessibleInterface();
    const bool isSecret = interface && interface->isValid() && interface->state().passwordEdit;
    const auto marks = [](const QString& text) { return QString(text.size(), secretMark); };
    switch (isSecret ? event->type() : QAccessible::InvalidEvent) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent masked(interface, inserted->changePosition(), marks(inserted->textInserted()));
        return passOn(&masked);
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(interface, removed->changePosition(), marks(removed->textRemoved()));
        return passOn(&masked);
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(interface, updated->changePosition(), marks(updated->textRemoved()),
                                          marks(updated->textInserted()));
        return passOn(&masked);
    }
    default: return passOn(event);
    }
}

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
    handlerBefore = QAccessible::installUpdateHandler(&updateHidingSecrets);
    QAccessible::installActivationObserver(&watcher);
    QTimer::singleShot(0, QCoreApplication::instance(), &takeBridgesPlace);
}

} // namespace platform
