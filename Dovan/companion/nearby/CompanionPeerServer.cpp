/*
 * Answers what connected peers send: status requests, commands and pairing requests. receive()
 * decodes a message and puts status requests and commands into a queue for that connection, which
 * runQueue() works through one at a time, checking trust afresh for each. Pairing requests skip
 * the queue and may wait for the user, with one question on screen at a time. Almost every step
 * can suspend, so after a wait the code checks again that the server exists, and where it matters
 * that the connection is open and commands are still accepted.
 */
#include "Dovan/companion/nearby/CompanionPeerServer.h"

#include "Dovan/companion/CompanionPeerName.h"
#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Dovan/protocol/CompanionWireTexts.h"
#include "Dovan/unlock/DeepUnlockOutcome.h"

#include <QLoggingCategory>
#include <QScopeGuard>

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logNearby, "dovan.companion.nearby")

/// Beyond these, further pairing requests wait for none and get no answer.
constexpr qsizetype maxPendingPairings = 8;
constexpr qsizetype deviceNameLimit = 64;
constexpr qsizetype pairingCodeLimit = 16;
/// A peer's requests that wait to be answered, replaced ones included. Beyond this its link is read no further until
/// half have been answered, so that what one peer can make Dovan hold stays bounded.
constexpr qsizetype maxWaitingRequests = 64;

// Sent as the reason both when the pairing store cannot be read and when a new pairing cannot be
// stored.
constexpr auto storageUnavailable = "pairingStorageUnavailable";

void recordPairing(bool isApproved)
{
    DovanTelemetryBridge::signalEvent("companion_pairing_completed",
                                      {{"transport", "nearby"}, {"result", isApproved ? "approved" : "denied"}});
}

/// Commands whose later one makes an earlier one, not yet run, moot.
bool isReplaceable(CompanionCommand command)
{
    using enum CompanionCommand;
    switch (command) {
    case enableDovan:
    case disableDovan:
    case setDuration:
    case enableDeepControl:
    case disableDeepControl:
    case enableClosedLidMode:
    case disableClosedLidMode:
    case enableAllowDisplaySleep:
    case disableAllowDisplaySleep:
    case requestStatus:
    case setOutputVolume:
    case setDisplayBrightness: return true;
    // Anything not listed runs once for each request, deepUnlock included. A command belongs above
    // only if running just the last of several leaves the same result as running them all.
    default: return false;
    }
}

void recordCommand(CompanionCommand command, const CommandExecutionOutcome& outcome)
{
    // Status requests and commands that were not executed stay out of the telemetry.
    if (command == CompanionCommand::requestStatus || !outcome.isExecuted())
        return;
    DovanTelemetryBridge::signalEvent("companion_remote_command_executed",
                                      {{"transport", "nearby"},
                                       {"command", platform::rawValue(command)},
                                       {"result", outcome.success() ? "success" : "failure"}});
}

} // namespace

CompanionPeerServer::CompanionPeerServer(const CompanionBridgeServices& services, CompanionStatusSource* source,
                                         CompanionStatusProvider& statusProvider,
                                         const CompanionCommandExecution& execution, CompanionNearbyListener& listener)
    : m_services(services)
    , m_source(source)
    , m_statusProvider(statusProvider)
    , m_execution(execution)
    , m_listener(listener)
{
    connect(&listener, &CompanionNearbyListener::messageReceived, this,
            [this](platform::NearbyConnection* connection, const QByteArray& data) { receive(connection, data); });
    connect(&listener, &CompanionNearbyListener::peerLeft, this, &CompanionPeerServer::forget);
}

void CompanionPeerServer::setAcceptsCommands(bool isAccepting)
{
    // Pairing and unlock requests read this again after their waits, so clearing it also ends
    // those already under way.
    m_acceptsCommands = isAccepting;
}

void CompanionPeerServer::withdrawQuestion()
{
    if (m_isAlertShown)
        m_services.prompt.withdraw();
}

void CompanionPeerServer::forget(const platform::NearbyConnection* connection)
{
    // Drops whatever the peer still had waiting. A runQueue() in progress sees the closed
    // connection and ends.
    m_peerQueues.remove(connection);
    // Its question is moot, and it gets no answer.
    if (m_alertPeer == connection)
        m_services.prompt.withdraw();
}

QCoro::Task<> CompanionPeerServer::receive(Connection connection, QByteArray data)
{
    // Nothing in this method waits, so messages enter the queue in the order they arrived.
    const QString name = m_listener.peerOf(*connection).displayName;
    const auto sayUnreadable = [&](const auto& error) {
        if (m_listener.mayLogAbout(*connection))
            qCWarning(logNearby).noquote() << "Failed to decode data from" << name << ":" << error;
    };
    const auto envelope = CompanionRawEnvelope::decode(data);
    if (!envelope) {
        sayUnreadable(envelope.error);
        co_return;
    }
    // Checked before the payload is decoded. A message of another version is dropped without an
    // answer.
    if (envelope->version != companionProtocolVersion) {
        if (m_listener.mayLogAbout(*connection))
            qCWarning(logNearby).noquote() << "Version mismatch from" << name;
        co_return;
    }

    switch (envelope->type) {
    // A request without a command stands for a status request.
    case CompanionMessageType::statusRequest: enqueue(connection, {}); break;
    case CompanionMessageType::commandRequest: {
        const auto request = envelope->decodePayload<CompanionCommandRequestPayload>();
        if (!request) {
            sayUnreadable(request.error);
            co_return;
        }
        enqueue(connection, {*request, {}});
        break;
    }
    case CompanionMessageType::pairingRequest: {
        const auto request = envelope->decodePayload<CompanionPairingRequestPayload>();
        if (!request) {
            sayUnreadable(request.error);
            co_return;
        }
        handlePairingRequest(connection, *request);
        break;
    }
    default: break;
    }
}

void CompanionPeerServer::enqueue(const Connection& connection, PeerRequest request)
{
    auto& queue = m_peerQueues[connection.data()];
    auto& waiting = queue.waiting;
    const auto kind = [](const PeerRequest& each) {
        return each.command ? std::optional(each.command->command) : std::nullopt;
    };
    // A status request, or a setting, that is still waiting answers for the one that comes after it.
    if (!waiting.empty() && kind(waiting.back()) == kind(request)
        && (!request.command || isReplaceable(request.command->command))) {
        // Two status requests waiting together are answered by one snapshot.
        auto& last = waiting.back();
        if (request.command) {
            // The older IDs must be moved out before the new request overwrites the entry, or
            // those requests would never be answered.
            request.replaced = std::move(last.replaced);
            request.replaced << last.command->requestId;
            last = std::move(request);
            ++queue.count;
        }
    } else {
        waiting.push_back(std::move(request));
        ++queue.count;
    }
    // The count includes replaced requests, so a flood of mergeable commands pauses reading too,
    // although it fills a single entry.
    if (queue.count >= maxWaitingRequests)
        connection->setReadingPaused(true);
    // At most one runQueue() works for a connection, so its requests are handled strictly one
    // after another.
    if (!std::exchange(queue.isRunning, true))
        runQueue(connection);
}

bool CompanionPeerServer::hasWaiting(const Connection& connection) const
{
    // Looks up without inserting, so asking about a forgotten peer leaves no empty queue behind.
    const auto queue = m_peerQueues.constFind(connection.data());
    return queue != m_peerQueues.cend() && !queue->waiting.empty();
}

QCoro::Task<> CompanionPeerServer::runQueue(Connection connection)
{
    const QPointer self(this);
    const auto stop = qScopeGuard([this, self, connection] {
        // Without the check for an open connection, the lookup by index would create a queue again
        // for a peer that forget() has already removed.
        if (self && m_listener.isOpen(connection))
            m_peerQueues[connection.data()].isRunning = false;
    });
    while (self && m_listener.isOpen(connection)) {
        // Fetched anew on each turn: while a request was handled, the hash may have changed and a
        // kept reference could dangle.
        auto& queue = m_peerQueues[connection.data()];
        if (queue.waiting.empty())
            co_return;
        PeerRequest next = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        // An entry that replaced two others takes three off the count.
        queue.count -= 1 + next.replaced.size();
        // Reading pauses at 64 and resumes at 31 or fewer, so a busy link does not switch back and
        // forth with each request.
        if (queue.count < maxWaitingRequests / 2)
            connection->setReadingPaused(false);
        co_await handleQueued(connection, std::move(next));
    }
}

QCoro::Task<> CompanionPeerServer::handleQueued(Connection connection, PeerRequest request)
{
    const QPointer self(this);
    // Trust is asked for each request, not remembered from the peer's arrival, so a pairing made
    // or removed meanwhile counts from the next request on.
    const bool isTrustedPeer = co_await m_listener.isTrusted(connection);
    if (!self || !m_listener.isOpen(connection))
        co_return;
    const QString name = m_listener.peerOf(*connection).displayName;
    if (!request.command) {
        if (isTrustedPeer)
            m_listener.send(connection, m_statusProvider.makeStatusSnapshot());
        else if (m_listener.mayLogAbout(*connection))
            qCInfo(logNearby).noquote() << "Ignoring status request from untrusted peer:" << name;
        co_return;
    }
    const auto& command = *request.command;
    if (isTrustedPeer) {
        // The peer may have been paired after it was greeted as a stranger, and would otherwise
        // keep a stranger's limits.
        m_listener.markPaired(connection);
        co_await handleCommandRequest(connection, command, std::move(request.replaced));
        co_return;
    }
    if (m_listener.mayLogAbout(*connection))
        qCInfo(logNearby).noquote() << "Rejecting command from untrusted peer:" << name;
    // Replaced requests are refused one by one as well, so each request ID gets its own result.
    for (const auto& requestID : std::as_const(request.replaced))
        m_listener.send(
            connection,
            CompanionCommandResultPayload{requestID, command.command, false, wireText::pairingApprovalRequired});
    m_listener.send(
        connection,
        CompanionCommandResultPayload{command.requestId, command.command, false, wireText::pairingApprovalRequired});
}

QCoro::Task<> CompanionPeerServer::handleCommandRequest(Connection connection, CompanionCommandRequestPayload request,
                                                        QList<QUuid> replaced)
{
    // The replaced list can be left behind here: deepUnlock is not replaceable, so it is empty.
    if (request.command == CompanionCommand::deepUnlock) {
        co_await handleDeepUnlockRequest(connection, request);
        co_return;
    }
    const QPointer self(this);
    const auto outcome = co_await m_execution.execute(request, m_source, m_acceptsCommands);
    if (!self)
        co_return;
    recordCommand(request.command, outcome);
    const CompanionCommandResultPayload result{request.requestId, request.command, outcome.success(),
                                               outcome.message()};
    const bool isSourceMissing = std::holds_alternative<CommandExecutionOutcome::Rejection>(outcome.value)
        && std::get<CommandExecutionOutcome::Rejection>(outcome.value)
            == CommandExecutionOutcome::Rejection::sourceUnavailable;
    // With no status source the results go out alone; otherwise answer() may add a snapshot.
    if (isSourceMissing) {
        for (const auto& requestID : std::as_const(replaced))
            m_listener.send(connection,
                            CompanionCommandResultPayload{requestID, result.command, result.success, result.message});
        m_listener.send(connection, result);
    } else {
        co_await answer(connection, result, std::move(replaced));
    }
}

QCoro::Task<> CompanionPeerServer::handleDeepUnlockRequest(Connection connection,
                                                           CompanionCommandRequestPayload request)
{
    const QPointer self(this);
    // While commands are not accepted, an unlock request ends without any answer.
    if (!m_acceptsCommands || !m_listener.isOpen(connection))
        co_return;
    const CompanionPeerID peer = m_listener.peerOf(*connection);
    const auto record = co_await m_services.pairings.trustedRecord(peer);
    if (!self || !m_acceptsCommands)
        co_return;
    auto outcome = DeepUnlockOutcome::notAuthorized;
    // The proof must name the key derived from the trust token of this peer's own record. With no
    // record, no proof or another key, the outcome stays notAuthorized and the unlock service is
    // not called.
    const bool isOwnKey = record && request.unlockProof
        && request.unlockProof->keyID == DeepUnlockProof::keyIDForTrustToken(record->trustToken);
    if (isOwnKey) {
        std::function<bool()> authorize = [] { return true; };
        outcome = co_await m_services.deepUnlock.handleUnlockCommand(request, std::nullopt, std::move(authorize));
        if (!self)
            co_return;
    }
    // Only a confirmed unlock counts as success; any other outcome is sent as a failure with its
    // code.
    CompanionCommandResultPayload result{request.requestId, CompanionCommand::deepUnlock,
                                         outcome == DeepUnlockOutcome::confirmed, resultCode(outcome)};
    co_await answer(connection, std::move(result));
}

QCoro::Task<> CompanionPeerServer::answer(Connection connection, CompanionCommandResultPayload result,
                                          QList<QUuid> replaced)
{
    const QPointer self(this);
    // Earlier requests are answered first, all with the result of the one that ran in their place.
    for (const auto& requestID : std::as_const(replaced))
        m_listener.send(connection,
                        CompanionCommandResultPayload{requestID, result.command, result.success, result.message});
    m_listener.send(connection, result);
    // With more requests waiting, the snapshot is left to them, so a run of commands does not send
    // one after each.
    if (hasWaiting(connection))
        co_return;
    // Asked again because the pairing may have been removed while the command ran.
    const bool isTrustedStill = co_await m_listener.isTrusted(connection);
    if (self && isTrustedStill)
        m_listener.send(connection, m_statusProvider.makeStatusSnapshot());
}

QCoro::Task<> CompanionPeerServer::sendSnapshotIfTrusted(Connection connection)
{
    const QPointer self(this);
    // Goes by the store and not by the approval just given, so a snapshot leaves only if the
    // pairing can be found there.
    const bool isTrustedNow = co_await m_listener.isTrusted(connection);
    if (self && isTrustedNow) {
        m_listener.markPaired(connection);
        m_listener.send(connection, m_statusProvider.makeStatusSnapshot());
    }
}

QCoro::Task<> CompanionPeerServer::handlePairingRequest(Connection connection, CompanionPairingRequestPayload request)
{
    const QPointer self(this);
    // A peer can have one pairing request pending, and all peers together eight. Any further
    // request is dropped unanswered.
    if (!m_acceptsCommands || !m_listener.isOpen(connection) || m_pendingPairingPeers.contains(connection)
        || m_pendingPairingPeers.size() >= maxPendingPairings)
        co_return;
    // The bare pointer still names the entry after the connection is gone, when the guarded one
    // has become null. The guard below removes it on every way out.
    auto* pending = connection.data();
    m_pendingPairingPeers.insert(pending);
    const auto removePending = qScopeGuard([this, self, pending] {
        if (self)
            m_pendingPairingPeers.remove(pending);
    });

    const CompanionPeerID peer = m_listener.peerOf(*connection);
    const auto approval = co_await m_services.pairings.silentApprovalToken(peer, request);
    if (!self || !m_listener.isOpen(connection))
        co_return;
    // With the store unavailable the user is not asked, as the answer could not be kept. The peer
    // is told why and let go.
    if (!approval.isStorageAvailable) {
        m_listener.send(connection,
                        CompanionPairingResponsePayload{request.requestID, false, QString(storageUnavailable), {}});
        connection->close();
        co_return;
    }

    // A token from the store means approval without a question.
    const bool isSilent = approval.token.has_value();
    bool isAllowed = isSilent;
    if (!isSilent)
        isAllowed = co_await askUser(connection, request);
    // The user may take long to answer; a stop or a lost connection in that time ends the request
    // before anything is stored.
    if (!self || !m_acceptsCommands || !m_listener.isOpen(connection))
        co_return;

    bool isApproved = isSilent;
    std::optional<QString> reason;
    if (isAllowed && !isSilent) {
        // The user's consent alone is not enough: the pairing counts as approved only once it has
        // been stored.
        isApproved =
            co_await m_services.pairings.trust(peer, request.trustToken, request.hasExistingPairing.has_value());
        if (!self || !m_acceptsCommands || !m_listener.isOpen(connection))
            co_return;
        if (!isApproved)
            reason = storageUnavailable;
    } else if (!isAllowed) {
        reason = wireText::pairingDenied;
    }

    // Whatever was not approved is recorded as denied, a failure to store included.
    recordPairing(isApproved);
    std::optional<QString> token;
    // The token goes back only if the request carried hasExistingPairing; its presence decides,
    // not its value. A silent approval returns the stored token, a fresh one the token the peer
    // sent.
    if (isApproved && request.hasExistingPairing)
        token = approval.token.value_or(request.trustToken);
    m_listener.send(connection, CompanionPairingResponsePayload{request.requestID, isApproved, reason, token});
    if (isApproved)
        co_await sendSnapshotIfTrusted(connection);
    else
        connection->close();
}

// The request is taken by reference, which holds because handlePairingRequest() keeps its copy
// alive while it awaits the answer. Call it without waiting and the reference could dangle.
QCoro::Task<bool> CompanionPeerServer::askUser(Connection connection, const CompanionPairingRequestPayload& request)
{
    const QPointer self(this);
    // Another question is showing, so this one joins the line and sleeps until its turn is handed
    // over.
    if (m_isAlertShown) {
        const platform::Completion<bool> turn;
        m_waitingForAlert.push_back(turn);
        co_await turn;
        if (!self)
            co_return false;
    }
    m_isAlertShown = true;
    bool isAllowed = false;
    // The peer may have left or commands been switched off while it stood in line. It then counts
    // as not allowed, and the turn moves on without a question.
    if (m_acceptsCommands && m_listener.isOpen(connection)) {
        // Lets forget() recognise the peer on screen and withdraw the question when it leaves.
        m_alertPeer = connection.data();
        // Names and code come from the peer, so each is limited in length before it is shown. A
        // missing code appears as four dashes.
        CompanionPairingQuestion question{m_listener.peerOf(*connection).displayName,
                                          companionPlainText(request.deviceName, deviceNameLimit),
                                          companionPlainText(request.pairingCode.value_or("----"), pairingCodeLimit)};
        isAllowed = co_await m_services.prompt.ask(std::move(question));
    }
    if (!self)
        co_return false;
    // Cleared before the turn passes on, so that it cannot wipe out the next peer's entry.
    m_alertPeer = nullptr;
    m_isAlertShown = false;
    if (!m_waitingForAlert.empty()) {
        // The next in line takes the alert over at once, so nothing can slip in between.
        m_isAlertShown = true;
        m_waitingForAlert.front().finish(true);
        m_waitingForAlert.pop_front();
    }
    co_return isAllowed;
}

} // namespace dovan
