/*
 * Puts an icon on the session bus as a StatusNotifierItem object that a panel's host reads and
 * clicks on. The constructor exports the objects and takes a bus name, after which
 * registerWithWatcher() hands that name to the watcher. The setters store the new state and send a
 * signal without content, and a host that wants the news reads the properties again, which
 * handleMessage() answers from properties(). Clicks arrive as method calls through the same
 * handler and leave as the clicked signal. Everything goes over the one connection that
 * itemConnection() returns.
 */
#include "Platform/tray/NotifierItem.h"

#include "Platform/bus/BusObject.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/resources/Resources.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QtEndian>

namespace platform {

struct IconPixmap {
    int width = 0;
    int height = 0;
    /// Each pixel as alpha, red, green and blue, in that order.
    QByteArray pixels;
};

// Streamed field by field in this order, which gives the D-Bus type (sa(iiay)ss) that introspect()
// declares for ToolTip. Reordering the fields in the operators would break that match.
struct ItemToolTip {
    QString iconName;
    QList<IconPixmap> icon;
    QString title;
    QString text;
};

// Found by argument-dependent lookup, so beside the types.
QDBusArgument& operator<<(QDBusArgument& argument, const IconPixmap& pixmap)
{
    // The structure goes out as (iiay): two 32-bit integers and a byte array. IconPixmap in
    // introspect() names an array of exactly this.
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}

// Qt's type registration needs both directions, so this has to exist beside the writing operator
// and take the fields in the same order.
const QDBusArgument& operator>>(const QDBusArgument& argument, IconPixmap& pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.pixels;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const ItemToolTip& toolTip)
{
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.icon << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ItemToolTip& toolTip)
{
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.icon >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

} // namespace platform

// The macro specialises a Qt template, so it has to stand at global scope, which is why the
// namespace is closed and opened again around it.
Q_DECLARE_METATYPE(platform::IconPixmap)
Q_DECLARE_METATYPE(platform::ItemToolTip)

namespace platform {
namespace {

constexpr auto itemInterface = "org.kde.StatusNotifierItem";
/// Until then the icon stays where it was shown before, if anywhere.
constexpr std::chrono::milliseconds registrationPatience{500};

// The static local makes the registration run on the first call and no later one, however many
// items are made. The pixmap comes first because the signatures of the list and of the tooltip are
// built out of its own.
void registerTypes()
{
    static const bool once = [] {
        qDBusRegisterMetaType<IconPixmap>();
        qDBusRegisterMetaType<QList<IconPixmap>>();
        qDBusRegisterMetaType<ItemToolTip>();
        return true;
    }();
    Q_UNUSED(once);
}

// A 24 by 24 image becomes 24 * 24 * 4 = 2304 bytes. A null image gives zero sides and no bytes.
IconPixmap pixmapOf(const QImage& image)
{
    // This format holds straight, not premultiplied, alpha in 32-bit pixels, so the pictures that
    // StatusItem paints premultiplied are converted back here.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    IconPixmap pixmap{plain.width(), plain.height(), QByteArray(qsizetype(plain.width()) * plain.height() * 4, 0)};
    auto* out = reinterpret_cast<quint32*>(pixmap.pixels.data());
    for (int y = 0; y < plain.height(); ++y) {
        // A pixel is a number such as 0x80FF0000, whose bytes lie in the machine's order.
        // Big-endian order writes it as 80 FF 00 00, so alpha comes first on any machine.
        const auto* row = reinterpret_cast<const quint32*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            *out++ = qToBigEndian(row[x]);
    }
    return pixmap;
}

/// The item's own connection to the session bus. Session and power managers take a connection that gives up any name
/// of its own for a program that is leaving, and drop the holds that it took; the item gives its name up whenever
/// the panel restarts, so it must never share the connection that holds the machine awake.
QDBusConnection itemConnection()
{
    // Qt keeps connections by name: the first call opens this one, and later calls get the same
    // one back.
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, "dovan-status-item");
}

/// Hosts that know no place send a corner of the screen's origin.
QPoint positionOf(const QVariantList& arguments)
{
    const QPoint position(arguments.value(0).toInt(), arguments.value(1).toInt());
    return position.isNull() ? QPoint() : position;
}

} // namespace

// Process 4321 gets the name org.kde.StatusNotifierItem-4321-1. The last number is fixed, so two
// items in one process would claim the same name; StatusItem destroys its old item before it makes
// another.
NotifierItem::NotifierItem(const QList<QAction*>& menuActions)
    : m_serviceName(QString("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid()))
{
    registerTypes();
    auto connection = itemConnection();
    if (!menuActions.isEmpty()) {
        m_menu = std::make_unique<MenuExport>(menuActions, connection);
        connect(m_menu.get(), &MenuExport::aboutToShow, this, &NotifierItem::menuAboutToShow);
        connection.registerVirtualObject(MenuExport::path, m_menu.get());
    }
    // The objects are in place before the name is taken, so whoever sees the name appear can read
    // the item and its menu at once.
    connection.registerVirtualObject(path, this);
    connection.registerService(m_serviceName);
}

NotifierItem::~NotifierItem()
{
    auto connection = itemConnection();
    // Undone with the name first, so the item is withdrawn before its objects go. The menu is
    // still alive here, since members are destroyed after this body.
    connection.unregisterService(m_serviceName);
    connection.unregisterObject(path);
    if (m_menu)
        connection.unregisterObject(MenuExport::path);
}

QCoro::Task<QDBusMessage> NotifierItem::registerWithWatcher()
{
    // From the item's connection, which the watcher takes for the item's owner.
    auto call = QDBusMessage::createMethodCall("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                               "org.kde.StatusNotifierWatcher", "RegisterStatusNotifierItem");
    // The name is copied into the call before the coroutine can suspend. Nothing after the wait
    // may touch a member, because the item may be destroyed meanwhile.
    call << m_serviceName;
    co_return co_await answerTo(itemConnection().asyncCall(call, int(registrationPatience.count())));
}

void NotifierItem::setIcon(const QList<QImage>& sizes, const QString& name)
{
    m_icon = sizes;
    m_iconName = name;
    // Sent after both fields are stored, since a host may read the properties as soon as the
    // signal reaches it.
    announce("NewIcon");
}

void NotifierItem::setToolTip(const QString& text)
{
    m_toolTip = text;
    announce("NewToolTip");
}

QString NotifierItem::introspect(const QString&) const
{
    // Names and types here have to agree with the map that properties() builds. Menu is declared
    // under the same condition as it is inserted there, so an item without actions does not
    // mention a menu at all.
    return R"xml(<interface name="org.kde.StatusNotifierItem">
<property name="Category" type="s" access="read"/>
<property name="Id" type="s" access="read"/>
<property name="Title" type="s" access="read"/>
<property name="Status" type="s" access="read"/>
<property name="WindowId" type="i" access="read"/>
<property name="IconThemePath" type="s" access="read"/>
<property name="IconName" type="s" access="read"/>
<property name="IconPixmap" type="a(iiay)" access="read"/>
<property name="OverlayIconName" type="s" access="read"/>
<property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
<property name="AttentionIconName" type="s" access="read"/>
<property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
<property name="AttentionMovieName" type="s" access="read"/>
<property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
<property name="ItemIsMenu" type="b" access="read"/>
)xml"
        + QString(m_menu ? R"xml(<property name="Menu" type="o" access="read"/>
)xml"
                         : "")
        + R"xml(<method name="ContextMenu"><arg type="i" name="x" direction="in"/><arg type="i" name="y" direction="in"/></method>
<method name="Activate"><arg type="i" name="x" direction="in"/><arg type="i" name="y" direction="in"/></method>
<method name="SecondaryActivate"><arg type="i" name="x" direction="in"/><arg type="i" name="y" direction="in"/></method>
<method name="Scroll"><arg type="i" name="delta" direction="in"/><arg type="s" name="orientation" direction="in"/></method>
<signal name="NewTitle"/>
<signal name="NewIcon"/>
<signal name="NewAttentionIcon"/>
<signal name="NewOverlayIcon"/>
<signal name="NewToolTip"/>
<signal name="NewStatus"><arg type="s" name="status"/></signal>
</interface>
)xml";
}

bool NotifierItem::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QString& member = message.member();
    if (message.interface() == propertiesInterface)
        return connection.send(propertiesAnswer(message, properties()));
    // D-Bus lets a method call leave out its interface, so an empty one counts as the item's own.
    // Returning false leaves the message to Qt.
    if (message.interface() != itemInterface && !message.interface().isEmpty())
        return false;
    static const QHash<QString, Qt::MouseButton> buttons{
        {"Activate", Qt::LeftButton}, {"ContextMenu", Qt::RightButton}, {"SecondaryActivate", Qt::MiddleButton}};
    // A click method with other arguments than two integers falls through to the UnknownMethod
    // error below.
    if (buttons.contains(member) && message.signature() == "ii") {
        const auto button = buttons[member];
        const QPoint position = positionOf(message.arguments());
        // After the answer, since what the click opens may call the panel in turn.
        QMetaObject::invokeMethod(
            this, [this, button, position] { emit clicked(button, position); }, Qt::QueuedConnection);
        return connection.send(message.createReply());
    }
    // Acknowledged without any effect, so that the host does not see an error.
    if (member == "Scroll" || member == "ProvideXdgActivationToken")
        return connection.send(message.createReply());
    return connection.send(message.createErrorReply(QDBusError::UnknownMethod, "The item has no such method."));
}

QVariantMap NotifierItem::properties() const
{
    QList<IconPixmap> icon;
    for (const auto& image : m_icon)
        icon.append(pixmapOf(image));
    const QString name = BuildInfo::shared().name();
    QVariantMap all{{"Category", "ApplicationStatus"},
                    {"Id", name.toLower()},
                    {"Title", name},
                    {"Status", "Active"},
                    {"WindowId", 0},
                    // Where Dovan's own icons are, in the build tree as in an installation.
                    {"IconThemePath", m_iconName.isEmpty() ? QString() : installationPrefix() + "/share/icons"},
                    {"IconName", m_iconName},
                    {"IconPixmap", QVariant::fromValue(icon)},
                    {"OverlayIconName", QString()},
                    {"OverlayIconPixmap", QVariant::fromValue(QList<IconPixmap>())},
                    {"AttentionIconName", QString()},
                    {"AttentionIconPixmap", QVariant::fromValue(QList<IconPixmap>())},
                    {"AttentionMovieName", QString()},
                    {"ToolTip", QVariant::fromValue(ItemToolTip{{}, {}, name, m_toolTip})},
                    {"ItemIsMenu", false}};
    if (m_menu)
        all.insert("Menu", QVariant::fromValue(QDBusObjectPath(MenuExport::path)));
    return all;
}

void NotifierItem::announce(const char* signal)
{
    itemConnection().send(QDBusMessage::createSignal(path, itemInterface, signal));
}

} // namespace platform
