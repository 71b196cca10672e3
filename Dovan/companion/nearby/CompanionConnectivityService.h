// The nearby link: companions on the local network find this computer, pair, read its status and send commands. It
// listens through CompanionNearbyListener, serves identified peers through CompanionPeerServer, keeps them up to date
// with a heartbeat and snapshots, and switches the cloud relay with itself.
#pragma once

#include "Dovan/companion/CompanionBridgeServices.h"
#include "Dovan/companion/CompanionCommandExecution.h"
#include "Dovan/companion/CompanionStatusProvider.h"
#include "Dovan/companion/nearby/CompanionNearbyListener.h"
#include "Dovan/companion/nearby/CompanionPeerServer.h"
#include "Dovan/companion/relay/CompanionCloudRelayService.h"

namespace dovan {

class CompanionConnectivityService : public QObject {
    Q_OBJECT

public:
    static constexpr auto serviceType = CompanionNearbyListener::serviceType;

    /// The source must outlive the service. Nothing starts until start().
    CompanionConnectivityService(const CompanionBridgeServices& services, CompanionStatusSource* source);
    ~CompanionConnectivityService() override;

    /// Advertises and accepts companions once this computer's key is at hand, and switches the cloud relay on.
    /// Later calls do nothing.
    void start();
    /// Lets every companion go at once, and answers no more pairing or unlock requests.
    void stop();
    /// Forgets every trusted companion and drops every connection. The link stays up.
    void forgetAllPeers();

    bool acceptsCommands() const { return m_peers.acceptsCommands(); }
    /// Zero until the link listens.
    quint16 port() const { return m_listener.port(); }
    /// Every connected peer, trusted or not.
    qint64 connectedPeerCount() const { return m_listener.connectedPeerCount(); }
    CompanionStatusProvider& statusProvider() { return m_statusProvider; }
    CompanionCloudRelayService& cloudRelay() { return m_cloudRelay; }
    /// Reports the relay's status once more, whether or not it changed.
    void setCloudRelayEnabled(bool isEnabled);

signals:
    void connectedPeerCountChanged(qint64 count);
    /// Empty once advertising works.
    void advertisingErrorChanged(const QString& message);
    void cloudRelayStatusChanged(bool isReady, const QString& message);

private:
    using Connection = CompanionNearbyListener::Connection;

    void followPeerCount();
    /// Goes by what the pairing store last said, which the keychain keeps fresh, so that a tick wakes nothing else.
    void heartbeat();
    QCoro::Task<> fanOutSnapshot();
    void scheduleFanOut();

    const CompanionBridgeServices& m_services;
    CompanionStatusProvider m_statusProvider;
    CompanionCommandExecution m_execution;
    CompanionCloudRelayService m_cloudRelay;
    CompanionNearbyListener m_listener;
    CompanionPeerServer m_peers;
    platform::Timer m_heartbeat;
    platform::Timer m_fanOut;
    bool m_isStarted = false;
};

} // namespace dovan
