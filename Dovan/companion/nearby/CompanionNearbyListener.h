// Listening for companions nearby: advertising, strangers, handshakes and their limits. A peer is handed on only once
// it has proved which key it holds and that key has been looked up in the pairing store.
#pragma once

#include "Dovan/companion/CompanionBridgeServices.h"
#include "Dovan/protocol/CompanionEnvelope.h"
#include "Platform/network/NearbyAdvertiser.h"

#include <QPointer>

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

class CompanionNearbyListener : public QObject {
    Q_OBJECT

public:
    using Connection = QPointer<platform::NearbyConnection>;
    using Connections = QList<Connection>;

    static constexpr auto serviceType = "_dovan-companion._tcp";

    CompanionNearbyListener(const CompanionBridgeServices& services, QString deviceID);
    ~CompanionNearbyListener() override;

    /// Listens and advertises once this computer's key is at hand.
    void start();
    /// Stops advertising and lets every peer go.
    void stop();
    void closeAll();

    /// Zero until it listens.
    quint16 port() const;
    /// Every connected peer, trusted or not.
    qint64 connectedPeerCount() const;
    Connections openConnections() const;
    static bool isOpen(const Connection& connection) { return connection && connection->isOpen(); }
    CompanionPeerID peerOf(const platform::NearbyConnection& connection) const;
    /// Whether a line about this peer may go to the log: always for a paired one, rationed for strangers.
    bool mayLogAbout(const platform::NearbyConnection& connection);

    /// The trusted ones among them, asking the pairing store afresh.
    QCoro::Task<Connections> trustedAmong(Connections connections);
    /// The open ones that the pairing store trusted when it was last asked about them. The keychain says when its
    /// answer may have changed, and then it is asked again at once, so this is never staler than the keychain's
    /// own news; the heartbeat goes by it, and wakes nothing else.
    Connections lastKnownTrusted() const;
    QCoro::Task<bool> isTrusted(Connection connection);
    /// Lifts a stranger's limits from a peer that the pairing store now trusts.
    void markPaired(const Connection& connection);

    template<typename Payload>
    void send(const Connections& connections, const Payload& payload)
    {
        if (!connections.isEmpty())
            sendEncoded(connections, encodeCompanionMessage(payload, m_services.clock.now()),
                        platform::rawValue(Payload::messageType));
    }
    template<typename Payload>
    void send(const Connection& connection, const Payload& payload)
    {
        send(Connections{connection}, payload);
    }

signals:
    /// A peer proved its key, which was then looked up; what it sends is read from now on.
    void peerArrived(platform::NearbyConnection* connection, bool isTrusted);
    void messageReceived(platform::NearbyConnection* connection, const QByteArray& message);
    void peerLeft(platform::NearbyConnection* connection);
    /// Once the peers have changed, after a closing one is gone.
    void peerCountChanged();
    /// Empty once advertising works.
    void advertisingErrorChanged(const QString& message);

private:
    QCoro::Task<> listenAndAdvertise();
    void acceptPeer(platform::NearbyConnection* connection);
    void forgetPeer(platform::NearbyConnection* connection);
    QCoro::Task<> greet(Connection connection);
    void sendEncoded(const Connections& connections, const std::optional<QByteArray>& data, const QString& type);
    QCoro::Task<> askAgainAboutEveryone();

    const CompanionBridgeServices& m_services;
    const QString m_deviceID;
    CompanionLogBudget m_strangerLog;
    std::unique_ptr<platform::NearbyListener> m_listener;
    /// Only compared, never followed.
    QSet<const platform::NearbyConnection*> m_lastKnownTrusted;
    platform::NearbyAdvertiser m_advertiser;
    bool m_isStarted = false;
};

} // namespace dovan
