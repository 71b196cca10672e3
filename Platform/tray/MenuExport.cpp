#include "Platform/tray/MenuExport.h"

#include "Platform/bus/BusObject.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QTimer>

namespace platform {

/// One entry and, for the root, the entries beneath it.
struct MenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<MenuLayout> children;
};

struct MenuItemProperties {
    int id = 0;
    QVariantMap properties;
};

// Found by argument-dependent lookup, so beside the types.
QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayout& layout)
{
    argument.beginStructure();
    argument << layout.id << layout.properties;
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const auto& child : layout.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayout& layout)
{
    argument.beginStructure();
    argument >> layout.id >> layout.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant unused;
        argument >> unused;
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemProperties& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemProperties& item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

} // namespace platform

Q_DECLARE_METATYPE(platform::MenuLayout)
Q_DECLARE_METATYPE(platform::MenuItemProperties)

namespace platform {
namespace {

constexpr auto menuInterface = "com.canonical.dbusmenu";
constexpr uint protocolVersion = 3;

void registerTypes()
{
    static const bool once = [] {
        qDBusRegisterMetaType<MenuLayout>();
        qDBusRegisterMetaType<MenuItemProperties>();
        qDBusRegisterMetaType<QList<MenuItemProperties>>();
        return true;
    }();
    Q_UNUSED(once);
}

/// Panels read an underscore as the mark of the access key, and a doubled one as an underscore.
QString panelLabel(const QString& text)
{
    QString label;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == '_')
            label += "__";
        else if (text[index] == '&' && index + 1 < text.size())
            label += text[++index] == '&' ? QString('&') : QString('_') + text[index];
        else
            label += text[index];
    }
    return label;
}

QVariantMap menuProperties()
{
    return {
        {"Version", protocolVersion}, {"TextDirection", "ltr"}, {"Status", "normal"}, {"IconThemePath", QStringList()}};
}

/// The ids sent in a group event, which is a list of (id, event, data, time).
QList<std::pair<int, QString>> groupEvents(const QDBusArgument& argument)
{
    QList<std::pair<int, QString>> events;
    argument.beginArray();
    while (!argument.atEnd()) {
        int id = 0;
        QString event;
        QDBusVariant data;
        uint timestamp = 0;
        argument.beginStructure();
        argument >> id >> event >> data >> timestamp;
        argument.endStructure();
        events.append({id, event});
    }
    argument.endArray();
    return events;
}

} // namespace

MenuExport::MenuExport(const QList<QAction*>& actions, const QDBusConnection& connection)
    : m_connection(connection)
{
    registerTypes();
    for (QAction* action : actions) {
        m_actions.append(action);
        connect(action, &QAction::changed, this, &MenuExport::announceLayout);
    }
}

MenuExport::~MenuExport() = default;

QString MenuExport::introspect(const QString&) const
{
    return R"xml(<interface name="com.canonical.dbusmenu">
<property name="Version" type="u" access="read"/>
<property name="TextDirection" type="s" access="read"/>
<property name="Status" type="s" access="read"/>
<property name="IconThemePath" type="as" access="read"/>
<method name="GetLayout"><arg type="i" name="parentId" direction="in"/><arg type="i" name="recursionDepth" direction="in"/><arg type="as" name="propertyNames" direction="in"/><arg type="u" name="revision" direction="out"/><arg type="(ia{sv}av)" name="layout" direction="out"/></method>
<method name="GetGroupProperties"><arg type="ai" name="ids" direction="in"/><arg type="as" name="propertyNames" direction="in"/><arg type="a(ia{sv})" name="properties" direction="out"/></method>
<method name="GetProperty"><arg type="i" name="id" direction="in"/><arg type="s" name="name" direction="in"/><arg type="v" name="value" direction="out"/></method>
<method name="Event"><arg type="i" name="id" direction="in"/><arg type="s" name="eventId" direction="in"/><arg type="v" name="data" direction="in"/><arg type="u" name="timestamp" direction="in"/></method>
<method name="EventGroup"><arg type="a(isvu)" name="events" direction="in"/><arg type="ai" name="idErrors" direction="out"/></method>
<method name="AboutToShow"><arg type="i" name="id" direction="in"/><arg type="b" name="needUpdate" direction="out"/></method>
<method name="AboutToShowGroup"><arg type="ai" name="ids" direction="in"/><arg type="ai" name="updatesNeeded" direction="out"/><arg type="ai" name="idErrors" direction="out"/></method>
<signal name="ItemsPropertiesUpdated"><arg type="a(ia{sv})" name="updatedProps"/><arg type="a(ias)" name="removedProps"/></signal>
<signal name="LayoutUpdated"><arg type="u" name="revision"/><arg type="i" name="parent"/></signal>
<signal name="ItemActivationRequested"><arg type="i" name="id"/><arg type="u" name="timestamp"/></signal>
</interface>
)xml";
}

bool MenuExport::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.interface() != menuInterface && message.interface() != propertiesInterface
        && !message.interface().isEmpty())
        return false;
    const QDBusMessage reply = answer(message);
    return reply.type() != QDBusMessage::InvalidMessage && connection.send(reply);
}

QVariantMap MenuExport::itemProperties(qsizetype index) const
{
    const QAction* action = m_actions.value(index);
    if (!action)
        return {{"visible", false}};
    if (action->isSeparator())
        return {{"type", "separator"}, {"visible", action->isVisible()}};
    return {{"label", panelLabel(action->text())}, {"enabled", action->isEnabled()}, {"visible", action->isVisible()}};
}

QDBusMessage MenuExport::answer(const QDBusMessage& message)
{
    const QString& member = message.member();
    const QVariantList arguments = message.arguments();
    if (message.interface() == propertiesInterface)
        return propertiesAnswer(message, menuProperties());
    if (member == "GetLayout") {
        MenuLayout root{0, {{"children-display", "submenu"}}, {}};
        for (qsizetype index = 0; index < m_actions.size(); ++index)
            root.children.append({int(index + 1), itemProperties(index), {}});
        if (arguments.value(0).toInt() != 0)
            root = root.children.value(arguments[0].toInt() - 1, root);
        return message.createReply({m_revision, QVariant::fromValue(root)});
    }
    if (member == "GetGroupProperties") {
        QList<MenuItemProperties> items;
        for (const int id : qdbus_cast<QList<int>>(arguments.value(0)))
            items.append({id, id == 0 ? QVariantMap{{"children-display", "submenu"}} : itemProperties(id - 1)});
        return message.createReply(QVariant::fromValue(items));
    }
    if (member == "GetProperty")
        return message.createReply(
            QVariant::fromValue(QDBusVariant(itemProperties(arguments.value(0).toInt() - 1)[arguments[1].toString()])));
    if (member == "Event" || member == "EventGroup") {
        const auto events = member == "Event"
            ? QList<std::pair<int, QString>>{{arguments.value(0).toInt(), arguments.value(1).toString()}}
            : groupEvents(qvariant_cast<QDBusArgument>(arguments.value(0)));
        for (const auto& [id, event] : events) {
            if (event == "clicked")
                trigger(id);
        }
        return member == "Event" ? message.createReply() : message.createReply(QVariant::fromValue(QList<int>()));
    }
    if (member == "AboutToShow")
        return message.createReply(false);
    if (member == "AboutToShowGroup")
        return message.createReply({QVariant::fromValue(QList<int>()), QVariant::fromValue(QList<int>())});
    return message.createErrorReply(QDBusError::UnknownMethod, "The menu has no such method.");
}

void MenuExport::announceLayout()
{
    ++m_revision;
    m_connection.send(QDBusMessage::createSignal(path, menuInterface, "LayoutUpdated") << m_revision << 0);
}

void MenuExport::trigger(int id)
{
    QTimer::singleShot(0, this, [this, id] {
        if (QAction* action = m_actions.value(id - 1); action && action->isEnabled())
            action->trigger();
    });
}

} // namespace platform
