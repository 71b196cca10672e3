// The nearby link: companions on the local network find this computer, pair, read its status and send commands.
#pragma once

#include "Dovan/companion/CompanionBridgeServices.h"
#include "Dovan/companion/CompanionCommandExecution.h"
#include "Dovan/companion/CompanionStatusProvider.h"
#include "Dovan/companion/relay/CompanionCloudRelayService.h"
#include "Platform/events/Completion.h"
#include "Platform/network/NearbyAdvertiser.h"

#include <deque>

namespace dovan {

/// Rations the log lines that strangers can cause.
class CompanionLogBudget {
public:
    explicit CompanionLogBudget(platform::Clock& clock);

    /// Whether one more line may be written now. When the budget runs out, says so once.
    bool allows();

private:
    platform::Clock& m_clock;
    platform::Duration m_windowStart{};
    int m_lines = 0;
};

class CompanionConnectivityService : public QObject {
    Q_OBJECT

public:
    static constexpr auto serviceType = "_dovan-companion._tcp";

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

    bool acceptsCommands() const { return m_acceptsCommands; }
    /// Zero until the link listens.
    quint16 port() const;
    /// Every connected peer, trusted or not.
    qint64 connectedPeerCount() const;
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
    using Connection = QPointer<platform::NearbyConnection>;
    using Connections = QList<Connection>;

    /// A status request, or a command, from one peer.
    struct PeerRequest {
        std::optional<CompanionCommandRequestPayload> command;
        /// The IDs of earlier commands of the same kind that this one took the place of before they ran.
        QList<QUuid> replaced;
    };
    /// A peer's requests run one after another, in the order they came, so that however fast a peer sends, the
    /// user's own requests are never stuck behind a crowd of its own.
    struct PeerQueue {
        std::deque<PeerRequest> waiting;
        /// The requests in `waiting`, those replaced included: each still owes an answer.
        qsizetype count = 0;
        bool isRunning = false;
    };

    QCoro::Task<> listenAndAdvertise();
    void acceptPeer(platform::NearbyConnection* connection);
    void peerLeft(platform::NearbyConnection* connection);
    void peersChanged();
    void followPeerCount();
    QCoro::Task<> greet(Connection connection);
    QCoro::Task<> receive(Connection connection, QByteArray data);
    void enqueue(const Connection& connection, PeerRequest request);
    QCoro::Task<> runQueue(Connection connection);
    QCoro::Task<> handleQueued(Connection connection, PeerRequest request);
    bool hasWaiting(const Connection& connection) const;
    QCoro::Task<> handleCommandRequest(Connection connection, CompanionCommandRequestPayload request,
                                       QList<QUuid> replaced);
    QCoro::Task<> handleDeepUnlockRequest(Connection connection, CompanionCommandRequestPayload request);
    QCoro::Task<> handlePairingRequest(Connection connection, CompanionPairingRequestPayload request);
    QCoro::Task<bool> askUser(Connection connection, const CompanionPairingRequestPayload& request);
    QCoro::Task<> heartbeat();
    QCoro::Task<> fanOutSnapshot();
    void scheduleFanOut();

    /// The trusted ones among them, asking the pairing store afresh.
    QCoro::Task<Connections> trustedAmong(Connections connections);
    QCoro::Task<bool> isTrusted(Connection connection);
    /// Answers the command, and follows with a snapshot when the peer is still trusted.
    /// When the peer has more waiting, the snapshot is left to the answer of the last of them.
    QCoro::Task<> answer(Connection connection, CompanionCommandResultPayload result, QList<QUuid> replaced = {});
    QCoro::Task<> sendSnapshotIfTrusted(Connection connection);
    template<typename Payload>
    void send(const Connections& connections, const Payload& payload);
    template<typename Payload>
    void send(const Connection& connection, const Payload& payload)
    {
        send(Connections{connection}, payload);
    }

    CompanionPeerID peerOf(const platform::NearbyConnection& connection) const;
    Connections openConnections() const;
    bool isOpen(const Connection& connection) const { return connection && connection->isOpen(); }

    const CompanionBridgeServices& m_services;
    CompanionStatusSource* m_source;
    CompanionStatusProvider m_statusProvider;
    CompanionCommandExecution m_execution;
    CompanionCloudRelayService m_cloudRelay;
    CompanionLogBudget m_strangerLog;
    QString m_deviceID;
    std::unique_ptr<platform::NearbyListener> m_listener;
    platform::NearbyAdvertiser m_advertiser;
    platform::Timer m_heartbeat;
    platform::Timer m_fanOut;
    QSet<platform::NearbyConnection*> m_pendingPairingPeers;
    QHash<const platform::NearbyConnection*, PeerQueue> m_peerQueues;
    /// Pairing requests wait here for the one alert.
    std::deque<platform::Completion<bool>> m_waitingForAlert;
    bool m_isAlertShown = false;
    /// Whose question the alert shows. Only compared, never followed.
    const platform::NearbyConnection* m_alertPeer = nullptr;
    bool m_isStarted = false;
    bool m_acceptsCommands = false;
};

} // namespace dovan
