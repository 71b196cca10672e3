// Serving the peers that completed the handshake: their status requests and commands, answered one at a time in the
// order they came so that no peer crowds out another or the user, and pairing, which the user approves.
#pragma once

#include "Dovan/companion/CompanionCommandExecution.h"
#include "Dovan/companion/CompanionStatusProvider.h"
#include "Dovan/companion/nearby/CompanionNearbyListener.h"
#include "Dovan/protocol/CompanionLinkPayloads.h"
#include "Platform/events/Completion.h"

#include <deque>

namespace dovan {

class CompanionPeerServer : public QObject {
    Q_OBJECT

public:
    using Connection = CompanionNearbyListener::Connection;

    /// All of them must outlive the server.
    CompanionPeerServer(const CompanionBridgeServices& services, CompanionStatusSource* source,
                        CompanionStatusProvider& statusProvider, const CompanionCommandExecution& execution,
                        CompanionNearbyListener& listener);

    /// Commands, unlock and pairing requests are acted on only while this holds.
    bool acceptsCommands() const { return m_acceptsCommands; }
    void setAcceptsCommands(bool isAccepting);
    /// A question that the user is asked is withdrawn, and gets no answer.
    void withdrawQuestion();

    QCoro::Task<> receive(Connection connection, QByteArray data);
    /// The peer is gone: what it still waited for is dropped.
    void forget(const platform::NearbyConnection* connection);

private:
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

    void enqueue(const Connection& connection, PeerRequest request);
    QCoro::Task<> runQueue(Connection connection);
    QCoro::Task<> handleQueued(Connection connection, PeerRequest request);
    bool hasWaiting(const Connection& connection) const;
    QCoro::Task<> handleCommandRequest(Connection connection, CompanionCommandRequestPayload request,
                                       QList<QUuid> replaced);
    QCoro::Task<> handleDeepUnlockRequest(Connection connection, CompanionCommandRequestPayload request);
    QCoro::Task<> handlePairingRequest(Connection connection, CompanionPairingRequestPayload request);
    QCoro::Task<bool> askUser(Connection connection, const CompanionPairingRequestPayload& request);
    /// Answers the command, and follows with a snapshot when the peer is still trusted.
    /// When the peer has more waiting, the snapshot is left to the answer of the last of them.
    QCoro::Task<> answer(Connection connection, CompanionCommandResultPayload result, QList<QUuid> replaced = {});
    QCoro::Task<> sendSnapshotIfTrusted(Connection connection);

    const CompanionBridgeServices& m_services;
    CompanionStatusSource* m_source;
    CompanionStatusProvider& m_statusProvider;
    const CompanionCommandExecution& m_execution;
    CompanionNearbyListener& m_listener;
    QSet<platform::NearbyConnection*> m_pendingPairingPeers;
    QHash<const platform::NearbyConnection*, PeerQueue> m_peerQueues;
    /// Pairing requests wait here for the one alert.
    std::deque<platform::Completion<bool>> m_waitingForAlert;
    bool m_isAlertShown = false;
    /// Whose question the alert shows. Only compared, never followed.
    const platform::NearbyConnection* m_alertPeer = nullptr;
    bool m_acceptsCommands = false;
};

} // namespace dovan
