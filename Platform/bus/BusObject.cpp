/*
 * Builds D-Bus messages from a BusObject's fields and sends them awaited, blocking or without
 * waiting for an answer. Reading properties is an ordinary call with the interface swapped for the
 * properties interface, and watching them is a filtered signal. Signals reach their handlers
 * through objects that are children of the owner, so a subscription ends with it. Nothing is
 * stored here between calls, and the connections are Qt's shared ones.
 */
#include "Platform/bus/BusObject.h"

#include "Platform/events/Completion.h"

#include <QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusServiceWatcher>

namespace platform {
namespace {

QDBusMessage request(const BusObject& object, const QString& method, const QVariantList& arguments)
{
    auto message = QDBusMessage::createMethodCall(object.service, object.path, object.interface, method);
    message.setArguments(arguments);
    message.setAutoStartService(object.startsService);
    return message;
}

BusObject propertiesOf(BusObject object)
{
    object.interface = propertiesInterface;
    return object;
}

QVariantMap propertiesIn(const QDBusMessage& reply)
{
    // An error reply does not have this signature, so a failure looks the same as an object
    // without properties.
    return reply.signature() == "a{sv}" ? qdbus_cast<QVariantMap>(reply.arguments().first()) : QVariantMap();
}

// Takes the task by value, so that the coroutine's frame keeps the call alive until it has
// answered.
QCoro::Task<QVariantMap> propertiesIn(QCoro::Task<QDBusMessage> call)
{
    co_return propertiesIn(co_await call);
}

} // namespace

QDBusConnection busConnection(Bus bus)
{
    return bus == Bus::system ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
}

bool succeeded(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Not QCoro's own awaiter for pending calls: its watcher outlives the call that it reads from, and reads freed memory.
QCoro::Task<QDBusMessage> answerTo(QDBusPendingCall call)
{
    const Completion<bool> finished;
    // A call on a bus that is not connected has finished before it began, and no watcher would ever report it.
    if (call.isFinished()) {
        // Queued, so that the event loop reports the end after the coroutine has begun to wait,
        // not before.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [finished] { finished.finish(true); }, Qt::QueuedConnection);
        co_await finished;
        co_return call.reply();
    }
    auto* watcher = new QDBusPendingCallWatcher(call);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [finished] { finished.finish(true); });
    co_await finished;
    const QDBusMessage reply = call.reply();
    // Deleting the watcher at once would destroy it inside its own signal if that signal is what
    // resumed the coroutine.
    watcher->deleteLater();
    co_return reply;
}

QDBusMessage propertiesAnswer(const QDBusMessage& call, const QVariantMap& properties)
{
    // Get's arguments are the interface and the name. GetAll has no second one, for which value(1)
    // gives an invalid variant instead of reading past the end.
    const QString name = call.arguments().value(1).toString();
    if (call.member() == "GetAll")
        return call.createReply(properties);
    if (call.member() == "Get" && properties.contains(name))
        return call.createReply(QVariant::fromValue(QDBusVariant(properties[name])));
    return call.createErrorReply(QDBusError::UnknownProperty, QString("There is no property %1.").arg(name));
}

QCoro::Task<QDBusMessage> BusObject::call(const QString& method, const QVariantList& arguments,
                                          std::chrono::milliseconds timeout) const
{
    // The message is built and sent before this returns, and answerTo holds only the pending call,
    // so nothing refers to this object later.
    return answerTo(startCall(method, arguments, timeout));
}

QDBusPendingCall BusObject::startCall(const QString& method, const QVariantList& arguments,
                                      std::chrono::milliseconds timeout) const
{
    return busConnection(bus).asyncCall(request(*this, method, arguments), int(timeout.count()));
}

QDBusMessage BusObject::callAndWait(const QString& method, const QVariantList& arguments,
                                    std::chrono::milliseconds timeout) const
{
    return busConnection(bus).call(request(*this, method, arguments), QDBus::Block, int(timeout.count()));
}

void BusObject::send(const QString& method, const QVariantList& arguments) const
{
    busConnection(bus).send(request(*this, method, arguments));
}

bool BusObject::isPresent() const
{
    const BusObject daemon{bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"};
    const QDBusMessage reply = daemon.callAndWait("NameHasOwner", {service});
    // No answer within half a second counts as absent.
    return succeeded(reply) && reply.arguments().value(0).toBool();
}

QCoro::Task<QVariantMap> BusObject::properties(std::chrono::milliseconds timeout) const
{
    return propertiesIn(propertiesOf(*this).call("GetAll", {interface}, timeout));
}

QVariantMap BusObject::propertiesAndWait() const
{
    return propertiesIn(propertiesOf(*this).callAndWait("GetAll", {interface}));
}

void BusObject::onSignal(const QString& name, QObject* owner, std::function<void(const QVariantList&)> handler) const
{
    busConnection(bus).connect(service, path, interface, name, new BusSignalReceiver(owner, std::move(handler)),
                               SLOT(receive(QDBusMessage)));
}

void BusObject::onPropertiesChanged(QObject* owner, std::function<void(const QVariantMap&)> handler) const
{
    // An object sends this one signal for all its interfaces, naming the one concerned first. Only
    // the second argument, the changed values, reaches the handler; the third lists names without
    // values.
    auto filter = [interface = interface, handler = std::move(handler)](const QVariantList& arguments) {
        if (arguments.size() == 3 && arguments[0].toString() == interface)
            handler(qdbus_cast<QVariantMap>(arguments[1]));
    };
    propertiesOf(*this).onSignal("PropertiesChanged", owner, std::move(filter));
}

void BusObject::onOwnerChanged(QObject* owner, std::function<void(bool)> handler) const
{
    auto* watcher =
        new QDBusServiceWatcher(service, busConnection(bus), QDBusServiceWatcher::WatchForOwnerChange, owner);
    QObject::connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, owner,
                     [handler = std::move(handler)](const QString&, const QString&, const QString& newOwner) {
                         // The new owner is empty when the name is given up, and set when it is
                         // taken or passes to another process.
                         handler(!newOwner.isEmpty());
                     });
}

BusSignalReceiver::BusSignalReceiver(QObject* owner, std::function<void(const QVariantList&)> handler)
    : QObject(owner)
    , m_handler(std::move(handler))
{
}

} // namespace platform
