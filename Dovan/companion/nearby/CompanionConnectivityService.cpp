#include "Dovan/companion/nearby/CompanionConnectivityService.h"

#include "Dovan/companion/CompanionPeerName.h"
#include "Dovan/companion/nearby/CompanionNearbyIdentity.h"
#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Dovan/protocol/CompanionEnvelope.h"
#include "Dovan/protocol/CompanionLinkPayloads.h"
#include "Dovan/protocol/CompanionWireTexts.h"
#include "Dovan/unlock/DeepUnlockOutcome.h"

#include <QLoggingCategory>
#include <QSysInfo>

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logNearby, "dovan.companion.nearby")

using namespace std::chrono_literals;

constexpr auto heartbeatInterval = 12s;
/// Many peers coming and going at once make one snapshot, not one each.
constexpr auto fanOutDelay = 100ms;
constexpr int strangerLinesPerMinute = 30;
/// Beyond these, further pairing requests wait for none and get no answer.
constexpr qsizetype maxPendingPairings = 8;
constexpr qsizetype peerNameLimit = 63;
constexpr qsizetype deviceNameLimit = 64;
constexpr qsizetype pairingCodeLimit = 16;
/// A peer's requests that wait to be answered, replaced ones included. Beyond this its link is read no further until
/// half have been answered, so that what one peer can make Dovan hold stays bounded.
constexpr qsizetype maxWaitingRequests = 64;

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
    default: return false;
    }
}

void recordCommand(CompanionCommand command, const CommandExecutionOutcome& outcome)
{
    if (command == CompanionCommand::requestStatus || !outcome.isExecuted())
        return;
    DovanTelemetryBridge::signalEvent("companion_remote_command_executed",
                                      {{"transport", "nearby"},
                                       {"command", platform::rawValue(command)},
                                       {"result", outcome.success() ? "success" : "failure"}});
}

} // namespace

CompanionLogBudget::CompanionLogBudget(platform::Clock& clock)
    : m_clock(clock)
{
}

bool CompanionLogBudget::allows()
{
    const auto now = m_clock.uptime();
    if (now - m_windowStart >= 1min) {
        m_windowStart = now;
        m_lines = 0;
    }
    ++m_lines;
    if (m_lines == strangerLinesPerMinute + 1)
        qCInfo(logNearby, "More messages about unpaired peers are left out of the log for a minute");
    return m_lines <= strangerLinesPerMinute;
}

CompanionConnectivityService::CompanionConnectivityService(const CompanionBridgeServices& services,
                                                           CompanionStatusSource* source)
    : m_services(services)
    , m_source(source)
    , m_statusProvider({services.clock, services.defaults, services.center, services.power, services.deepUnlock,
                        services.outputs, services.thermal, services.homeFolder},
                       source)
    , m_execution({services.clock, services.session, services.outputs, services.openURL, services.downloadPageURL})
    , m_cloudRelay(
          {services.clock, services.defaults, services.cloud, services.deepUnlock, QSysInfo::machineHostName()}, source,
          &m_statusProvider, m_execution)
    , m_strangerLog(services.clock)
    , m_deviceID(m_cloudRelay.deviceID())
    , m_advertiser(serviceType)
{
    m_statusProvider.setUnlockDeviceID(m_deviceID);
    connect(&m_statusProvider, &CompanionStatusProvider::snapshotDue, this,
            &CompanionConnectivityService::scheduleFanOut);
    connect(&m_cloudRelay, &CompanionCloudRelayService::statusChanged, this,
            &CompanionConnectivityService::cloudRelayStatusChanged);
    connect(&m_advertiser, &platform::NearbyAdvertiser::advertised, this, [this] { emit advertisingErrorChanged({}); });
    connect(&m_advertiser, &platform::NearbyAdvertiser::failed, this, [this](const QString& message) {
        qCWarning(logNearby).noquote() << "Failed to start advertising:" << message;
        emit advertisingErrorChanged(message);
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
    m_acceptsCommands = true;
    emit connectedPeerCountChanged(connectedPeerCount());
    emit advertisingErrorChanged({});
    setCloudRelayEnabled(true);
    listenAndAdvertise();
}

void CompanionConnectivityService::setCloudRelayEnabled(bool isEnabled)
{
    m_cloudRelay.setEnabled(isEnabled);
    emit cloudRelayStatusChanged(m_cloudRelay.isReady(), m_cloudRelay.statusMessage());
}

QCoro::Task<> CompanionConnectivityService::listenAndAdvertise()
{
    const QPointer self(this);
    const QString displayName = companionDisplayName(QSysInfo::machineHostName());
    auto identity = co_await loadNearbyIdentity(m_services.keychain, displayName);
    if (!self || !m_isStarted)
        co_return;
    if (!identity) {
        emit advertisingErrorChanged(tr("No key could be made for the nearby link"));
        co_return;
    }

    const QString name = identity->certificate.subjectInfo(QSslCertificate::CommonName).value(0, displayName);
    m_listener = std::make_unique<platform::NearbyListener>(*identity, m_services.clock, m_services.nearbyLimits);
    connect(m_listener.get(), &platform::NearbyListener::peerConnected, this,
            &CompanionConnectivityService::acceptPeer);
    if (!m_listener->listen(m_services.nearbyPort)) {
        const QString message = tr("Companions cannot connect: %1").arg(m_listener->errorString());
        qCWarning(logNearby).noquote() << message;
        emit advertisingErrorChanged(message);
        co_return;
    }
    m_advertiser.start(name, m_listener->port(), {{"app", "dovan"}, {"deviceID", m_deviceID}});
    qCInfo(logNearby).noquote() << "Companion advertising started as" << name << "on port" << m_listener->port();
}

void CompanionConnectivityService::stop()
{
    const bool wasStarted = std::exchange(m_isStarted, false);
    m_acceptsCommands = false;
    m_services.deepUnlock.resetChallenge();
    m_advertiser.stop();
    m_heartbeat.cancel();
    m_fanOut.cancel();
    m_cloudRelay.setEnabled(false);
    if (m_isAlertShown)
        m_services.prompt.withdraw();
    if (m_listener)
        m_listener->closeAll();
    emit connectedPeerCountChanged(0);
    if (wasStarted)
        qCInfo(logNearby, "Companion advertising stopped");
}

void CompanionConnectivityService::forgetAllPeers()
{
    m_services.pairings.forgetAll();
    if (m_listener)
        m_listener->closeAll();
    emit connectedPeerCountChanged(0);
    emit advertisingErrorChanged({});
    qCInfo(logNearby, "All trusted companion peers removed");
}

quint16 CompanionConnectivityService::port() const
{
    return m_listener ? m_listener->port() : 0;
}

qint64 CompanionConnectivityService::connectedPeerCount() const
{
    return m_listener ? m_listener->connections().size() : 0;
}

CompanionPeerID CompanionConnectivityService::peerOf(const platform::NearbyConnection& connection) const
{
    return {connection.peerKeyDigest(), companionPlainText(connection.peerName(), peerNameLimit)};
}

CompanionConnectivityService::Connections CompanionConnectivityService::openConnections() const
{
    Connections open;
    if (m_listener) {
        for (auto* connection : m_listener->connections())
            open << connection;
    }
    return open;
}

void CompanionConnectivityService::acceptPeer(platform::NearbyConnection* connection)
{
    connect(connection, &platform::NearbyConnection::messageReceived, this,
            [this, connection](const QByteArray& data) { receive(connection, data); });
    connect(connection, &platform::NearbyConnection::closed, this, [this, connection] { peerLeft(connection); });
    if (m_strangerLog.allows())
        qCInfo(logNearby).noquote() << "Peer connected:" << peerOf(*connection).displayName;
    greet(connection);
    peersChanged();
}

void CompanionConnectivityService::peerLeft(platform::NearbyConnection* connection)
{
    if (connection->isPaired() || m_strangerLog.allows())
        qCInfo(logNearby).noquote() << "Peer disconnected:" << peerOf(*connection).displayName;
    m_peerQueues.remove(connection);
    // Its question is moot, and it gets no answer.
    if (m_alertPeer == connection)
        m_services.prompt.withdraw();
    peersChanged();
}

void CompanionConnectivityService::peersChanged()
{
    // The connection that is closing is still counted until it is gone.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this)] {
            if (self)
                self->followPeerCount();
        },
        Qt::QueuedConnection);
}

void CompanionConnectivityService::followPeerCount()
{
    const qint64 count = connectedPeerCount();
    if (count == 0) {
        m_heartbeat.cancel();
    } else if (m_isStarted && !m_heartbeat.isActive()) {
        m_heartbeat = m_services.clock.every(heartbeatInterval, [this] { heartbeat(); });
    }
    emit connectedPeerCountChanged(count);
    scheduleFanOut();
}

QCoro::Task<> CompanionConnectivityService::greet(Connection connection)
{
    const QPointer self(this);
    const bool isTrustedPeer = co_await isTrusted(connection);
    if (!self || !m_listener || !isOpen(connection))
        co_return;
    // Nothing that the peer sent is read until its key has been looked up, so a paired companion is never held to a
    // stranger's limits, however fast it begins.
    if (!isTrustedPeer) {
        m_listener->admitStranger(connection);
        co_return;
    }
    m_listener->markPaired(connection);
    send(connection, m_statusProvider.makeStatusSnapshot());
}

QCoro::Task<CompanionConnectivityService::Connections>
CompanionConnectivityService::trustedAmong(Connections connections)
{
    const QPointer self(this);
    const auto records = co_await m_services.pairings.loadRecords();
    Connections trusted;
    if (!self || !records)
        co_return trusted;
    for (const auto& connection : connections) {
        if (isOpen(connection)
            && std::ranges::any_of(*records, [&](const auto& record) { return record.matches(peerOf(*connection)); }))
            trusted << connection;
    }
    co_return trusted;
}

QCoro::Task<bool> CompanionConnectivityService::isTrusted(Connection connection)
{
    const Connections one{connection};
    const auto trusted = co_await trustedAmong(one);
    co_return !trusted.isEmpty();
}

template<typename Payload>
void CompanionConnectivityService::send(const Connections& connections, const Payload& payload)
{
    if (connections.isEmpty())
        return;
    const auto data = encodeCompanionMessage(payload, m_services.clock.now());
    const auto type = platform::rawValue(Payload::messageType);
    if (!data) {
        qCWarning(logNearby).noquote() << "Failed to send" << type << ": a number in it is not finite";
        return;
    }
    for (const auto& connection : connections) {
        if (isOpen(connection) && !connection->send(*data) && connection->isPaired())
            qCWarning(logNearby).noquote() << "Failed to send" << type << ": the peer is gone or does not read";
    }
}

QCoro::Task<> CompanionConnectivityService::receive(Connection connection, QByteArray data)
{
    const QString name = peerOf(*connection).displayName;
    const auto envelope = CompanionRawEnvelope::decode(data);
    if (!envelope) {
        if ((connection->isPaired() || m_strangerLog.allows()))
            qCWarning(logNearby).noquote() << "Failed to decode data from" << name << ":" << envelope.error;
        co_return;
    }
    if (envelope->version != companionProtocolVersion) {
        if (connection->isPaired() || m_strangerLog.allows())
            qCWarning(logNearby).noquote() << "Version mismatch from" << name;
        co_return;
    }

    switch (envelope->type) {
    case CompanionMessageType::statusRequest: enqueue(connection, {}); break;
    case CompanionMessageType::commandRequest: {
        const auto request = envelope->decodePayload<CompanionCommandRequestPayload>();
        if (!request) {
            if (connection->isPaired() || m_strangerLog.allows())
                qCWarning(logNearby).noquote() << "Failed to decode data from" << name << ":" << request.error;
            co_return;
        }
        enqueue(connection, {*request, {}});
        break;
    }
    case CompanionMessageType::pairingRequest: {
        const auto request = envelope->decodePayload<CompanionPairingRequestPayload>();
        if (!request) {
            if (connection->isPaired() || m_strangerLog.allows())
                qCWarning(logNearby).noquote() << "Failed to decode data from" << name << ":" << request.error;
            co_return;
        }
        handlePairingRequest(connection, *request);
        break;
    }
    default: break;
    }
}

void CompanionConnectivityService::enqueue(const Connection& connection, PeerRequest request)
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
            request.replaced = std::move(last.replaced);
            request.replaced << last.command->requestId;
            last = std::move(request);
            ++queue.count;
        }
    } else {
        waiting.push_back(std::move(request));
        ++queue.count;
    }
    if (queue.count >= maxWaitingRequests)
        connection->setReadingPaused(true);
    if (!std::exchange(queue.isRunning, true))
        runQueue(connection);
}

bool CompanionConnectivityService::hasWaiting(const Connection& connection) const
{
    const auto queue = m_peerQueues.constFind(connection.data());
    return queue != m_peerQueues.cend() && !queue->waiting.empty();
}

QCoro::Task<> CompanionConnectivityService::runQueue(Connection connection)
{
    const QPointer self(this);
    const auto stop = qScopeGuard([this, self, connection] {
        if (self && isOpen(connection))
            m_peerQueues[connection.data()].isRunning = false;
    });
    while (self && isOpen(connection)) {
        auto& queue = m_peerQueues[connection.data()];
        if (queue.waiting.empty())
            co_return;
        PeerRequest next = std::move(queue.waiting.front());
        queue.waiting.pop_front();
        queue.count -= 1 + next.replaced.size();
        if (queue.count < maxWaitingRequests / 2)
            connection->setReadingPaused(false);
        co_await handleQueued(connection, std::move(next));
    }
}

QCoro::Task<> CompanionConnectivityService::handleQueued(Connection connection, PeerRequest request)
{
    const QPointer self(this);
    const bool isTrustedPeer = co_await isTrusted(connection);
    if (!self || !isOpen(connection))
        co_return;
    const QString name = peerOf(*connection).displayName;
    if (!request.command) {
        if (isTrustedPeer)
            send(connection, m_statusProvider.makeStatusSnapshot());
        else if (m_strangerLog.allows())
            qCInfo(logNearby).noquote() << "Ignoring status request from untrusted peer:" << name;
        co_return;
    }
    const auto& command = *request.command;
    if (isTrustedPeer) {
        if (m_listener)
            m_listener->markPaired(connection);
        co_await handleCommandRequest(connection, command, std::move(request.replaced));
        co_return;
    }
    if (m_strangerLog.allows())
        qCInfo(logNearby).noquote() << "Rejecting command from untrusted peer:" << name;
    for (const auto& requestID : std::as_const(request.replaced))
        send(connection,
             CompanionCommandResultPayload{requestID, command.command, false, wireText::pairingApprovalRequired});
    send(connection,
         CompanionCommandResultPayload{command.requestId, command.command, false, wireText::pairingApprovalRequired});
}

QCoro::Task<> CompanionConnectivityService::handleCommandRequest(Connection connection,
                                                                 CompanionCommandRequestPayload request,
                                                                 QList<QUuid> replaced)
{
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
    if (isSourceMissing) {
        for (const auto& requestID : std::as_const(replaced))
            send(connection, CompanionCommandResultPayload{requestID, result.command, result.success, result.message});
        send(connection, result);
    } else {
        co_await answer(connection, result, std::move(replaced));
    }
}

QCoro::Task<> CompanionConnectivityService::handleDeepUnlockRequest(Connection connection,
                                                                    CompanionCommandRequestPayload request)
{
    const QPointer self(this);
    if (!m_acceptsCommands || !isOpen(connection))
        co_return;
    const CompanionPeerID peer = peerOf(*connection);
    const auto record = co_await m_services.pairings.trustedRecord(peer);
    if (!self || !m_acceptsCommands)
        co_return;
    auto outcome = DeepUnlockOutcome::notAuthorized;
    const bool isOwnKey = record && request.unlockProof
        && request.unlockProof->keyID == DeepUnlockProof::keyIDForTrustToken(record->trustToken);
    if (isOwnKey) {
        std::function<bool()> authorize = [] { return true; };
        outcome = co_await m_services.deepUnlock.handleUnlockCommand(request, std::nullopt, std::move(authorize));
        if (!self)
            co_return;
    }
    CompanionCommandResultPayload result{request.requestId, CompanionCommand::deepUnlock,
                                         outcome == DeepUnlockOutcome::confirmed, resultCode(outcome)};
    co_await answer(connection, std::move(result));
}

QCoro::Task<> CompanionConnectivityService::answer(Connection connection, CompanionCommandResultPayload result,
                                                   QList<QUuid> replaced)
{
    const QPointer self(this);
    for (const auto& requestID : std::as_const(replaced))
        send(connection, CompanionCommandResultPayload{requestID, result.command, result.success, result.message});
    send(connection, result);
    if (hasWaiting(connection))
        co_return;
    const bool isTrustedStill = co_await isTrusted(connection);
    if (self && isTrustedStill)
        send(connection, m_statusProvider.makeStatusSnapshot());
}

QCoro::Task<> CompanionConnectivityService::sendSnapshotIfTrusted(Connection connection)
{
    const QPointer self(this);
    const bool isTrustedNow = co_await isTrusted(connection);
    if (self && isTrustedNow) {
        m_listener->markPaired(connection);
        send(connection, m_statusProvider.makeStatusSnapshot());
    }
}

QCoro::Task<> CompanionConnectivityService::handlePairingRequest(Connection connection,
                                                                 CompanionPairingRequestPayload request)
{
    const QPointer self(this);
    if (!m_acceptsCommands || !isOpen(connection) || m_pendingPairingPeers.contains(connection)
        || m_pendingPairingPeers.size() >= maxPendingPairings)
        co_return;
    auto* pending = connection.data();
    m_pendingPairingPeers.insert(pending);
    const auto removePending = qScopeGuard([this, self, pending] {
        if (self)
            m_pendingPairingPeers.remove(pending);
    });

    const CompanionPeerID peer = peerOf(*connection);
    const auto approval = co_await m_services.pairings.silentApprovalToken(peer, request);
    if (!self || !isOpen(connection))
        co_return;
    if (!approval.isStorageAvailable) {
        send(connection, CompanionPairingResponsePayload{request.requestID, false, QString(storageUnavailable), {}});
        connection->close();
        co_return;
    }

    const bool isSilent = approval.token.has_value();
    bool isAllowed = isSilent;
    if (!isSilent)
        isAllowed = co_await askUser(connection, request);
    if (!self || !m_acceptsCommands || !isOpen(connection))
        co_return;

    bool isApproved = isSilent;
    std::optional<QString> reason;
    if (isAllowed && !isSilent) {
        isApproved =
            co_await m_services.pairings.trust(peer, request.trustToken, request.hasExistingPairing.has_value());
        if (!self || !m_acceptsCommands || !isOpen(connection))
            co_return;
        if (!isApproved)
            reason = storageUnavailable;
    } else if (!isAllowed) {
        reason = wireText::pairingDenied;
    }

    recordPairing(isApproved);
    std::optional<QString> token;
    if (isApproved && request.hasExistingPairing)
        token = approval.token.value_or(request.trustToken);
    send(connection, CompanionPairingResponsePayload{request.requestID, isApproved, reason, token});
    if (isApproved)
        co_await sendSnapshotIfTrusted(connection);
    else
        connection->close();
}

QCoro::Task<bool> CompanionConnectivityService::askUser(Connection connection,
                                                        const CompanionPairingRequestPayload& request)
{
    const QPointer self(this);
    if (m_isAlertShown) {
        const platform::Completion<bool> turn;
        m_waitingForAlert.push_back(turn);
        co_await turn;
        if (!self)
            co_return false;
    }
    m_isAlertShown = true;
    bool isAllowed = false;
    if (m_acceptsCommands && isOpen(connection)) {
        m_alertPeer = connection.data();
        CompanionPairingQuestion question{peerOf(*connection).displayName,
                                          companionPlainText(request.deviceName, deviceNameLimit),
                                          companionPlainText(request.pairingCode.value_or("----"), pairingCodeLimit)};
        isAllowed = co_await m_services.prompt.ask(std::move(question));
    }
    if (!self)
        co_return false;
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

QCoro::Task<> CompanionConnectivityService::heartbeat()
{
    const QPointer self(this);
    const auto trusted = co_await trustedAmong(openConnections());
    if (!self || trusted.isEmpty())
        co_return;
    send(trusted, CompanionHeartbeatPayload{trusted.size()});
    const auto stillTrusted = co_await trustedAmong(trusted);
    if (self)
        send(stillTrusted, m_statusProvider.makeStatusSnapshot());
}

void CompanionConnectivityService::scheduleFanOut()
{
    if (!m_isStarted || m_fanOut.isActive())
        return;
    m_fanOut = m_services.clock.after(fanOutDelay, [this] { fanOutSnapshot(); });
}

QCoro::Task<> CompanionConnectivityService::fanOutSnapshot()
{
    const QPointer self(this);
    // The relay decides for itself whether to publish.
    m_cloudRelay.statusSnapshotDidChange(m_statusProvider.makeStatusSnapshot());
    const auto trusted = co_await trustedAmong(openConnections());
    if (self && !trusted.isEmpty())
        send(trusted, m_statusProvider.makeStatusSnapshot());
}

} // namespace dovan
