#include "Dovan/companion/relay/CompanionCloudRelayService.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/protocol/CompanionDeviceID.h"
#include "Dovan/protocol/CompanionWireTexts.h"
#include "Dovan/unlock/DeepUnlockOutcome.h"
#include "Platform/events/Abandoned.h"
#include "Platform/resources/BuildInfo.h"

#include <QLoggingCategory>
#include <QScopeGuard>

using namespace platform;

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logRelay, "dovan.companion.relay")

constexpr auto sourceUnavailable = "Dovan command source unavailable";

QString subscriptionIDFor(const QString& deviceID)
{
    QString bundle = BuildInfo::shared().bundleIdentifier();
    if (bundle.isEmpty())
        bundle = "com.pellworth.Dovan";
    return bundle + ".cloud-mailbox-v1." + deviceID;
}

std::optional<QString> configurationProblem(const CloudDatabase* cloud)
{
    if (!cloud)
        return QCoreApplication::translate("CompanionCloudRelayService",
                                           "the cloud relay is not configured for this build");
    if (!cloud->isSupported())
        return QCoreApplication::translate("CompanionCloudRelayService", "this build cannot seal the relay's records");
    return std::nullopt;
}

void recordRemoteCommandExecuted(CompanionCommand command, bool succeeded)
{
    DovanTelemetryBridge::signalEvent(
        "companion_remote_command_executed",
        {{"transport", "icloud"}, {"command", rawValue(command)}, {"result", succeeded ? "success" : "failure"}});
}

} // namespace

CompanionCloudRelayService::CompanionCloudRelayService(CompanionCloudRelayServices services,
                                                       CompanionStatusSource* source,
                                                       CompanionStatusProvider* statusProvider,
                                                       const CompanionCommandExecution& execution)
    : m_services(std::move(services))
    , m_source(source)
    , m_statusProvider(statusProvider)
    , m_execution(execution)
    , m_deviceID(companionCloudDeviceID(m_services.defaults))
    , m_mailboxPushSubscriptionID(subscriptionIDFor(m_deviceID))
    , m_configurationUnavailableReason(configurationProblem(m_services.cloud))
{
    m_lastPublish.finish(true);
    if (!m_services.cloud)
        return;
    if (!m_configurationUnavailableReason)
        m_worker = std::make_shared<CompanionCloudRelayWorker>(CompanionCloudRelayWorkerServices{
            *m_services.cloud, m_services.defaults, m_services.clock, m_deviceID, m_services.hostName});
    connect(m_services.cloud, &CloudDatabase::accountChanged, this, &CompanionCloudRelayService::handleAccountChange);
}

CompanionCloudRelayService::~CompanionCloudRelayService() = default;

template<typename T>
QCoro::Task<T> CompanionCloudRelayService::step(QCoro::Task<T> work)
{
    return whileAlive(this, std::move(work));
}

void CompanionCloudRelayService::setEnabled(bool isEnabled, std::optional<quint64> expectedGeneration)
{
    if (expectedGeneration && (!m_isEnabled || m_lifecycleGeneration != *expectedGeneration))
        return;
    const bool wasOn = m_isEnabled;
    m_isEnabled = isEnabled;
    const quint64 generation = ++m_lifecycleGeneration;
    m_heartbeat.cancel();
    m_mailboxPoll.cancel();

    if (!isEnabled) {
        updateRelayStatus({RelayStatus::Kind::disabled}, generation, false);
        if (wasOn)
            publishUnavailableStatus(generation);
        return;
    }
    if (!updateRelayStatus({RelayStatus::Kind::checking}, generation, true))
        return;
    if (m_configurationUnavailableReason) {
        updateRelayStatus(RelayStatus::unavailable(*m_configurationUnavailableReason), generation, true);
        qCWarning(logRelay).noquote() << "Cloud companion relay unavailable:" << *m_configurationUnavailableReason;
        return;
    }
    runStartup(generation);
}

bool CompanionCloudRelayService::updateRelayStatus(const RelayStatus& status, quint64 generation, bool isEnabled)
{
    if (m_lifecycleGeneration != generation || m_isEnabled != isEnabled)
        return false;
    if (status == m_status)
        return true;
    m_status = status;
    qCInfo(logRelay).noquote() << "Relay status:" << status.message();
    emit statusChanged(status.isReady(), status.message());
    return true;
}

void CompanionCloudRelayService::handleRelayError(const CloudError& error, quint64 generation)
{
    if (!isCurrent(generation))
        return;
    updateRelayStatus(RelayStatus::unavailable(relayErrorReason(error)), generation, true);
    qCWarning(logRelay).noquote() << "Cloud companion relay error:" << error.description;
}

void CompanionCloudRelayService::handleAccountChange()
{
    // A challenge handed out under the old account must not serve the new one.
    m_services.deepUnlock.resetChallenge();
    if (m_isEnabled)
        setEnabled(true, m_lifecycleGeneration);
}

std::optional<QByteArray> CompanionCloudRelayService::makeStatusEnvelopeData() const
{
    if (!m_statusProvider)
        return std::nullopt;
    return encodeCompanionMessage(m_statusProvider->makeStatusSnapshot(), m_services.clock.now());
}

QCoro::Task<> CompanionCloudRelayService::publish(std::optional<QByteArray> data, bool isAvailable, quint64 generation)
{
    if (!isCurrent(generation) || !m_worker)
        co_return;
    const quint64 sequence = ++m_statusEventSequence;
    co_await step(m_worker->publishStatus(std::move(data), isAvailable, generation, sequence));
}

QCoro::Task<> CompanionCloudRelayService::runStartup(quint64 generation)
{
    if (!m_worker) {
        updateRelayStatus(
            RelayStatus::unavailable(m_configurationUnavailableReason.value_or(*configurationProblem(nullptr))),
            generation, true);
        co_return;
    }

    std::optional<CloudError> failure;
    try {
        const auto account = co_await step(m_worker->accountStatus());
        if (!isCurrent(generation))
            co_return;
        if (const auto reason = relayAccountReason(account)) {
            updateRelayStatus(RelayStatus::unavailable(*reason), generation, true);
            co_return;
        }
        co_await step(m_worker->ensureMailboxRecord());
        if (!isCurrent(generation) || !updateRelayStatus({RelayStatus::Kind::ready}, generation, true))
            co_return;
        if (auto data = makeStatusEnvelopeData())
            co_await publish(std::move(data), true, generation);
    } catch (const CloudError& error) {
        failure = error;
    }
    if (failure) {
        handleRelayError(*failure, generation);
        co_return;
    }
    if (!isCurrent(generation))
        co_return;

    startHeartbeat(generation);
    startMailboxPolling(generation);
    std::optional<CloudError> pushFailure;
    try {
        co_await step(m_worker->ensureMailboxPushSubscription());
    } catch (const CloudError& error) {
        pushFailure = error;
    }
    if (!isCurrent(generation))
        co_return;
    if (pushFailure)
        qCInfo(logRelay).noquote() << "Mailbox push subscription unavailable; polling remains active:"
                                   << pushFailure->description;
    else
        qCInfo(logRelay, "Mailbox push subscription is ready");
    qCInfo(logRelay, "Cloud companion relay started");
}

void CompanionCloudRelayService::startHeartbeat(quint64 generation)
{
    m_heartbeat =
        m_services.clock.after(heartbeatInterval, [this, generation] { heartbeat(generation, heartbeatInterval); });
}

QCoro::Task<> CompanionCloudRelayService::heartbeat(quint64 generation, Duration backOff)
{
    if (!m_worker || !isCurrent(generation))
        co_return;
    auto data = makeStatusEnvelopeData();
    if (!data)
        co_return;
    std::optional<CloudError> failure;
    try {
        co_await publish(std::move(data), true, generation);
    } catch (const CloudError& error) {
        failure = error;
    }
    if (!isCurrent(generation))
        co_return;

    Duration next = heartbeatInterval;
    if (failure) {
        handleRelayError(*failure, generation);
        next = nextRelayBackOff(backOff, *failure);
    } else {
        updateRelayStatus({RelayStatus::Kind::ready}, generation, true);
    }
    m_heartbeat = m_services.clock.after(next, [this, generation, next] { heartbeat(generation, next); });
}

void CompanionCloudRelayService::startMailboxPolling(quint64 generation)
{
    pollMailbox(generation, mailboxPollInterval);
}

QCoro::Task<> CompanionCloudRelayService::pollMailbox(quint64 generation, Duration backOff)
{
    if (!m_worker || !isCurrent(generation))
        co_return;
    std::optional<CloudError> failure;
    try {
        co_await processMailbox(generation);
    } catch (const CloudError& error) {
        failure = error;
    }
    if (!isCurrent(generation))
        co_return;

    Duration next = mailboxPollInterval;
    if (failure) {
        handleRelayError(*failure, generation);
        next = nextRelayBackOff(backOff, *failure, longestMailboxBackOff);
    }
    m_mailboxPoll = m_services.clock.after(next, [this, generation, next] { pollMailbox(generation, next); });
}

QCoro::Task<> CompanionCloudRelayService::publishUnavailableStatus(quint64 generation)
{
    if (!m_worker || m_isEnabled || m_lifecycleGeneration != generation)
        co_return;
    const quint64 sequence = ++m_statusEventSequence;
    // The worker stays while this publish runs, even when the service goes at once, as it does at quit.
    const auto worker = m_worker;
    const Completion<bool> done;
    m_lastPublish = done;
    const auto finished = qScopeGuard([done] { done.finish(true); });
    try {
        co_await worker->publishStatus(makeStatusEnvelopeData(), false, generation, sequence);
    } catch (const CloudError& error) {
        qCInfo(logRelay).noquote() << "Could not mark the status record unavailable:" << error.description;
    }
}

void CompanionCloudRelayService::statusSnapshotDidChange(const CompanionStatusSnapshotPayload& snapshot)
{
    if (!isReady() || !m_worker)
        return;
    const quint64 generation = m_lifecycleGeneration;
    const quint64 sequence = ++m_statusEventSequence;
    auto data = encodeCompanionMessage(snapshot, m_services.clock.now());
    if (!data) {
        qCWarning(logRelay, "Failed to encode the relay's status snapshot: a number in it is not finite");
        return;
    }
    [](QPointer<CompanionCloudRelayService> self, QByteArray data, quint64 generation,
       quint64 sequence) -> QCoro::Task<> {
        std::optional<CloudError> failure;
        try {
            co_await self->step(self->m_worker->publishStatus(std::move(data), true, generation, sequence));
        } catch (const CloudError& error) {
            failure = error;
        }
        if (failure)
            self->handleRelayError(*failure, generation);
    }(this, std::move(*data), generation, sequence);
}

void CompanionCloudRelayService::handleRemoteNotification(const QVariantMap& userInfo)
{
    const QVariant subscription = userInfo.value("subscriptionID");
    const QVariant container = userInfo.value("containerIdentifier");
    if (subscription.typeId() != QMetaType::QString)
        return;
    if (container.isValid() && container.toString() != companionCloudContainer)
        return;
    if (subscription.toString() != m_mailboxPushSubscriptionID || !isReady() || !m_worker)
        return;
    [](QPointer<CompanionCloudRelayService> self, quint64 generation) -> QCoro::Task<> {
        std::optional<CloudError> failure;
        try {
            co_await self->processMailbox(generation);
        } catch (const CloudError& error) {
            failure = error;
        }
        if (failure)
            self->handleRelayError(*failure, generation);
    }(this, m_lifecycleGeneration);
}

QCoro::Task<> CompanionCloudRelayService::processMailbox(quint64 generation)
{
    if (!isCurrent(generation) || m_mailboxProcessingGeneration == generation)
        co_return;
    m_mailboxProcessingGeneration = generation;
    const auto clearMarker = qScopeGuard([self = QPointer(this), generation] {
        if (self && self->m_mailboxProcessingGeneration == generation)
            self->m_mailboxProcessingGeneration.reset();
    });

    const auto claimed = co_await step(m_worker->claimNextCommand());
    if (!claimed)
        co_return;
    if (!isCurrent(generation)) {
        try {
            co_await step(m_worker->writeResult(*claimed, false, wireText::relayChanged));
        } catch (const CloudError&) {
        }
        co_return;
    }

    const auto answer = co_await executeClaimedCommand(*claimed, generation);
    if (claimed->command() != CompanionCommand::requestStatus)
        recordRemoteCommandExecuted(claimed->command(), answer.success);
    co_await step(m_worker->writeResult(*claimed, answer.success, answer.message));
    if (!isCurrent(generation))
        co_return;

    auto data = makeStatusEnvelopeData();
    if (!data)
        co_return;
    co_await publish(std::move(data), true, generation);
    if (isCurrent(generation))
        updateRelayStatus({RelayStatus::Kind::ready}, generation, true);
}

QCoro::Task<RelayAnswer> CompanionCloudRelayService::executeClaimedCommand(CompanionCloudClaimedCommand command,
                                                                           quint64 generation)
{
    if (command.command() == CompanionCommand::deepUnlock)
        co_return co_await executeDeepUnlock(std::move(command), generation);
    co_return co_await executeRelayCommand(std::move(command), generation);
}

QCoro::Task<RelayAnswer> CompanionCloudRelayService::executeDeepUnlock(CompanionCloudClaimedCommand command,
                                                                       quint64 generation)
{
    if (!isCurrent(generation))
        co_return RelayAnswer{false, resultCode(DeepUnlockOutcome::notReady)};
    const RelayAnswer notAuthorized{false, resultCode(DeepUnlockOutcome::notAuthorized)};
    if (!m_worker)
        co_return notAuthorized;
    const CompanionCommandRequestPayload request{
        CompanionCommand::deepUnlock, command.requestID, std::nullopt, command.request.unlockProof, {}, {}};

    QString account;
    try {
        account = co_await step(m_worker->currentUserRecordName());
    } catch (const CloudError&) {
        co_return notAuthorized;
    }
    if (!isCurrent(generation))
        co_return notAuthorized;

    const auto isStillCurrent = [self = QPointer(this), generation] { return self && self->isCurrent(generation); };
    const auto outcome = co_await step(m_services.deepUnlock.handleUnlockCommand(request, account, isStillCurrent));
    co_return RelayAnswer{outcome == DeepUnlockOutcome::confirmed, resultCode(outcome)};
}

QCoro::Task<RelayAnswer> CompanionCloudRelayService::executeRelayCommand(CompanionCloudClaimedCommand command,
                                                                         quint64 generation)
{
    if (!isCurrent(generation) || !m_source)
        co_return RelayAnswer{false, sourceUnavailable};
    const auto& request = command.request;
    switch (request.command) {
    case CompanionCommand::toggleDovan: co_return RelayAnswer{false, wireText::relayToggleUnavailable};
    case CompanionCommand::setDuration:
        if (!request.durationSelection || !request.durationSelection->isValid())
            co_return RelayAnswer{false, "Dovan duration selection is invalid"};
        break;
    case CompanionCommand::setOutputVolume:
        if (!request.outputVolumeLevel)
            co_return RelayAnswer{false, wireText::relayInvalidVolume};
        break;
    case CompanionCommand::setDisplayBrightness:
        if (!request.displayBrightnessLevel)
            co_return RelayAnswer{false, wireText::relayInvalidBrightness};
        break;
    default: break;
    }
    const auto outcome = co_await step(m_execution.execute(request, m_source, true));
    co_return RelayAnswer{outcome.success(), outcome.message()};
}

} // namespace dovan
