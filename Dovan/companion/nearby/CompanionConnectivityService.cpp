/*
 * Joins the parts of the nearby link and keeps connected companions up to date. start() opens the
 * way for commands, switches on the relay and then the listener, whose signals drive the peer
 * count, the heartbeat and the first snapshot for a trusted arrival. Later changes pass through
 * scheduleFanOut() to fanOutSnapshot(), which feeds both the relay and the trusted peers.
 * m_isStarted gates both timers, so stop() clears it before anything else.
 */
#include "Dovan/companion/nearby/CompanionConnectivityService.h"

#include <QLoggingCategory>
#include <QSysInfo>

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logNearby, "dovan.companion.nearby")

using namespace std::chrono_literals;

constexpr auto heartbeatInterval = 12s;
/// Many peers coming and going at once make one snapshot, not one each.
constexpr auto fanOutDelay = 100ms;

} // namespace

// Each member is built from earlier ones: the relay takes the status provider and the execution,
// the listener takes the relay's device ID, and the peer server takes the listener. The order of
// the fields in the class decides this, so moving one there could hand over an object that is not
// built yet.
CompanionConnectivityService::CompanionConnectivityService(const CompanionBridgeServices& services,
                                                           CompanionStatusSource* source)
    : m_services(services)
    , m_statusProvider({services.clock, services.defaults, services.center, services.power, services.deepUnlock,
                        services.outputs, services.thermal, services.homeFolder},
                       source)
    , m_execution({services.clock, services.session, services.outputs, services.openURL, services.downloadPageURL})
    , m_cloudRelay(
          {services.clock, services.defaults, services.cloud, services.deepUnlock, QSysInfo::machineHostName()}, source,
          &m_statusProvider, m_execution)
    , m_listener(services, m_cloudRelay.deviceID())
    , m_peers(services, source, m_statusProvider, m_execution, m_listener)
{
    m_statusProvider.setUnlockDeviceID(m_cloudRelay.deviceID());
    connect(&m_statusProvider, &CompanionStatusProvider::snapshotDue, this,
            &CompanionConnectivityService::scheduleFanOut);
    connect(&m_cloudRelay, &CompanionCloudRelayService::statusChanged, this,
            &CompanionConnectivityService::cloudRelayStatusChanged);
    connect(&m_listener, &CompanionNearbyListener::advertisingErrorChanged, this,
            &CompanionConnectivityService::advertisingErrorChanged);
    connect(&m_listener, &CompanionNearbyListener::peerCountChanged, this,
            &CompanionConnectivityService::followPeerCount);
    connect(&m_listener, &CompanionNearbyListener::peerArrived, this,
            [this](platform::NearbyConnection* connection, bool isTrusted) {
                // A trusted peer gets its first snapshot on arrival instead of waiting for the
                // next heartbeat; a stranger gets nothing.
                if (isTrusted)
                    m_listener.send(Connection(connection), m_statusProvider.makeStatusSnapshot());
            });
}

CompanionConnectivityService::~CompanionConnectivityService()
{
    stop();
}

void CompanionConnectivityService::start()
{
    if (std::exchange(m_isStarted, true))
        return;
    // Commands are let in before the listener starts, so an early peer is not refused.
    m_peers.setAcceptsCommands(true);
    emit connectedPeerCountChanged(connectedPeerCount());
    emit advertisingErrorChanged({});
    setCloudRelayEnabled(true);
    m_listener.start();
}

void CompanionConnectivityService::setCloudRelayEnabled(bool isEnabled)
{
    m_cloudRelay.setEnabled(isEnabled);
    emit cloudRelayStatusChanged(m_cloudRelay.isReady(), m_cloudRelay.statusMessage());
}

void CompanionConnectivityService::stop()
{
    // Cleared first, so that the peer count changes caused by closing connections cannot start the
    // heartbeat or a fan-out again.
    const bool wasStarted = std::exchange(m_isStarted, false);
    // Must come before withdrawQuestion(): pairing requests waiting for their turn then find
    // commands refused and end without a question of their own.
    m_peers.setAcceptsCommands(false);
    m_services.deepUnlock.resetChallenge();
    m_heartbeat.cancel();
    m_fanOut.cancel();
    m_cloudRelay.setEnabled(false);
    m_peers.withdrawQuestion();
    m_listener.stop();
    emit connectedPeerCountChanged(0);
    if (wasStarted)
        qCInfo(logNearby, "Companion advertising stopped");
}

void CompanionConnectivityService::forgetAllPeers()
{
    m_services.pairings.forgetAll();
    m_listener.closeAll();
    // Closing connections are still counted for a moment, so zero is reported here and
    // followPeerCount() reports the real count afterwards.
    emit connectedPeerCountChanged(0);
    emit advertisingErrorChanged({});
    qCInfo(logNearby, "All trusted companion peers removed");
}

void CompanionConnectivityService::followPeerCount()
{
    const qint64 count = connectedPeerCount();
    if (count == 0) {
        m_heartbeat.cancel();
    } else if (m_isStarted && !m_heartbeat.isActive()) {
        // A running heartbeat is left alone, so arrivals do not push it back: a second peer that
        // comes 5 s after the first still sees a tick at 12 s.
        m_heartbeat = m_services.clock.every(heartbeatInterval, [this] { heartbeat(); });
    }
    emit connectedPeerCountChanged(count);
    scheduleFanOut();
}

void CompanionConnectivityService::heartbeat()
{
    const auto trusted = m_listener.lastKnownTrusted();
    if (trusted.isEmpty())
        return;
    // The payload counts trusted peers only: with three connected and two trusted it says 2.
    m_listener.send(trusted, CompanionHeartbeatPayload{trusted.size()});
    m_listener.send(trusted, m_statusProvider.makeStatusSnapshot());
}

void CompanionConnectivityService::scheduleFanOut()
{
    // A pending fan-out absorbs later requests without being postponed: changes at 0, 40 and 90 ms
    // give one snapshot at 100 ms.
    if (!m_isStarted || m_fanOut.isActive())
        return;
    m_fanOut = m_services.clock.after(fanOutDelay, [this] { fanOutSnapshot(); });
}

QCoro::Task<> CompanionConnectivityService::fanOutSnapshot()
{
    const QPointer self(this);
    // The relay decides for itself whether to publish.
    m_cloudRelay.statusSnapshotDidChange(m_statusProvider.makeStatusSnapshot());
    const auto trusted = co_await m_listener.trustedAmong(m_listener.openConnections());
    // The snapshot is made anew, because the status may have changed while the pairing store was
    // asked.
    if (self && !trusted.isEmpty())
        m_listener.send(trusted, m_statusProvider.makeStatusSnapshot());
}

} // namespace dovan
