/*
 * Publishes one service through the Avahi daemon over D-Bus: it asks for an entry group,
 * subscribes to its state, adds the service and commits. start(), stop() and a daemon that returns
 * while started each raise m_generation, and a coroutine that resumes with an older number gives
 * up, so only the latest attempt reports. A name collision withdraws the group and announces again
 * under the alternative that the daemon offers.
 */
#include "Platform/network/NearbyAdvertiser.h"

#include "Platform/bus/BusObject.h"

#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QLoggingCategory>
#include <QPointer>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(logAdvertiser, "dovan.platform.advertiser")

constexpr auto avahi = "org.freedesktop.Avahi";
constexpr int anyInterface = -1;
constexpr int anyProtocol = -1;

// The values are the daemon's own: StateChanged carries the state as a number that is cast to this
// type.
enum class GroupState { uncommitted = 0, registering = 1, established = 2, collision = 3, failure = 4 };

BusObject server()
{
    return {Bus::system, avahi, "/", "org.freedesktop.Avahi.Server"};
}

BusObject group(const QString& path)
{
    return {Bus::system, avahi, path, "org.freedesktop.Avahi.EntryGroup"};
}

QString unavailableMessage()
{
    return QObject::tr("Nearby discovery is unavailable: the Avahi daemon is not running");
}

QString failureMessage(const QDBusMessage& reply)
{
    return QObject::tr("Nearby discovery failed: %1").arg(reply.errorMessage());
}

} // namespace

NearbyAdvertiser::NearbyAdvertiser(QString serviceType, QObject* parent)
    : QObject(parent)
    , m_serviceType(std::move(serviceType))
{
    // D-Bus must know this type before the text records can be sent as an argument.
    qDBusRegisterMetaType<QList<QByteArray>>();
    server().onOwnerChanged(this, [this](bool isPresent) {
        // The path belonged to a daemon that has gone or been replaced, so it is forgotten rather
        // than freed.
        m_groupPath.clear();
        m_groupWatch.reset();
        if (!m_isStarted)
            return;
        if (isPresent)
            announce(++m_generation);
        else
            emit failed(unavailableMessage());
    });
}

NearbyAdvertiser::~NearbyAdvertiser()
{
    stop();
}

void NearbyAdvertiser::start(const QString& name, quint16 port, const QMap<QString, QString>& text)
{
    m_name = name;
    m_port = port;
    m_text = text;
    m_isStarted = true;
    withdraw();
    announce(++m_generation);
}

void NearbyAdvertiser::stop()
{
    m_isStarted = false;
    // An announce() still waiting for a reply finds its number outdated and stops.
    ++m_generation;
    withdraw();
}

void NearbyAdvertiser::withdraw()
{
    m_groupWatch.reset();
    // The path is cleared as it is used, so a second call sends nothing.
    if (!m_groupPath.isEmpty())
        group(std::exchange(m_groupPath, {})).send("Free");
}

QCoro::Task<> NearbyAdvertiser::announceUnderAnotherName(quint64 generation)
{
    const QPointer self(this);
    // Resumed from the event loop, so never from inside the group's own signal, whose receiver withdraw() deletes.
    const QVariantList taken{m_name};
    const QDBusMessage alternative = co_await server().call("GetAlternativeServiceName", taken);
    if (!self || generation != m_generation)
        co_return;
    // Without a usable answer the old name stays and is tried again.
    if (succeeded(alternative) && !alternative.arguments().isEmpty())
        m_name = alternative.arguments().constFirst().toString();
    withdraw();
    announce(++m_generation);
}

QCoro::Task<> NearbyAdvertiser::announce(quint64 generation)
{
    // The object may be destroyed while the coroutine is suspended, so after each wait this guard
    // is tested before any member is read.
    const QPointer self(this);
    if (!server().isPresent()) {
        emit failed(unavailableMessage());
        co_return;
    }
    const QDBusMessage created = co_await server().call("EntryGroupNew");
    if (!self || generation != m_generation)
        co_return;
    if (!succeeded(created) || created.arguments().isEmpty()) {
        emit failed(failureMessage(created));
        co_return;
    }
    m_groupPath = qdbus_cast<QDBusObjectPath>(created.arguments().constFirst()).path();
    m_groupWatch = std::make_unique<QObject>();
    // Subscribed before the commit, so that no early state is missed. The watch object is the
    // receiver: deleting it ends the subscription.
    group(m_groupPath).onSignal("StateChanged", m_groupWatch.get(), [this, generation](const QVariantList& arguments) {
        if (generation != m_generation || arguments.isEmpty())
            return;
        const auto state = GroupState(arguments.constFirst().toInt());
        if (state == GroupState::established) {
            qCInfo(logAdvertiser).noquote() << "Announced" << m_serviceType << "as" << m_name;
            emit advertised(m_name);
        } else if (state == GroupState::failure) {
            emit failed(tr("Nearby discovery failed: %1").arg(arguments.value(1).toString()));
        } else if (state == GroupState::collision) {
            announceUnderAnotherName(generation);
        }
    });

    QList<QByteArray> text;
    for (auto entry = m_text.cbegin(); entry != m_text.cend(); ++entry)
        text << (entry.key() + '=' + entry.value()).toUtf8();
    // The argument types must match the D-Bus signature exactly, hence the unsigned flags and the
    // explicit 16-bit port.
    const QVariantList service{anyInterface,
                               anyProtocol,
                               0u,
                               m_name,
                               m_serviceType,
                               QString(),
                               QString(),
                               QVariant::fromValue(quint16(m_port)),
                               QVariant::fromValue(text)};
    const QDBusMessage added = co_await group(m_groupPath).call("AddService", service);
    if (!self || generation != m_generation)
        co_return;
    // A failed AddService skips the commit and passes its own error on, so both steps share one
    // report. Success is not reported here but by the established state.
    const QDBusMessage committed = succeeded(added) ? co_await group(m_groupPath).call("Commit") : added;
    if (self && generation == m_generation && !succeeded(committed))
        emit failed(failureMessage(committed));
}

} // namespace platform
