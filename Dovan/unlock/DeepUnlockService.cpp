#include "Dovan/unlock/DeepUnlockService.h"

#include "Dovan/engine/settings/SettingKeys.h"
#include "Dovan/protocol/CompanionDeviceID.h"
#include "Dovan/unlock/DeepUnlockKeys.h"
#include "Platform/events/Abandoned.h"

using namespace platform;

namespace dovan {

DeepUnlockService::DeepUnlockService(DeepUnlockServices services)
    : m_services(services)
    , m_credentials(services.keychain, services.passwordChecker)
{
}

void DeepUnlockService::start()
{
    if (std::exchange(m_isStarted, true))
        return;
    const auto resetOn = [this](const auto& sender, auto signal) {
        connect(&sender, signal, this, &DeepUnlockService::resetChallenge);
    };
    resetOn(m_services.session, &Session::lockStateChanged);
    resetOn(m_services.session, &Session::activeChanged);
    resetOn(m_services.power, &PowerSource::willSleep);
    resetOn(m_services.power, &PowerSource::didWake);
    resetOn(m_services.cloud, &CloudDatabase::accountChanged);
    resetOn(m_services.pairings, &CompanionPairingStore::invalidateUnlock);
    resetChallenge();
}

bool DeepUnlockService::isEnabled() const
{
    return m_services.defaults.boolean(keys::deepUnlockEnabled);
}

QCoro::Task<std::optional<DeepUnlockService::Failure>> DeepUnlockService::enable(SecretBytes password)
{
    const quint64 generation = ++m_generation;
    m_gate.clear();
    const auto keyIDs = co_await whileAlive(this, m_services.pairings.trustedKeyIDs());
    if (!keyIDs)
        co_return Failure::keyringUnavailable;
    const QString account = co_await whileAlive(this, m_services.cloud.currentUserRecordName());
    if (keyIDs->isEmpty() && account.isEmpty())
        co_return Failure::noApprover;

    const auto candidate = std::make_shared<SecretBytes>(std::move(password));
    const bool isValid = co_await whileAlive(this, m_credentials.verifyPassword(candidate));
    if (!isValid)
        co_return Failure::invalidPassword;
    if (m_generation != generation)
        co_return Failure::overtaken;

    // From here only turning off may stop the set-up, since nothing else would remove the password again.
    const quint64 turnOffCount = m_turnOffCount;
    auto saving = whileAlive(this, m_credentials.save(std::move(*candidate)));
    const bool isSaved = co_await saving;
    if (m_turnOffCount != turnOffCount)
        co_return Failure::overtaken;
    if (!isSaved)
        co_return Failure::keyringUnavailable;

    QVariantMap choice{{keys::deepUnlockEnabled, true}, {keys::deepUnlockAllowedPairingKeys, *keyIDs}};
    if (!account.isEmpty())
        choice[keys::deepUnlockApprovedICloudAccount] = account;
    m_services.defaults.setAll(choice);
    notifyDidChange();
    co_return std::nullopt;
}

QCoro::Task<std::optional<DeepUnlockService::Failure>> DeepUnlockService::disable()
{
    ++m_generation;
    ++m_turnOffCount;
    m_gate.clear();
    m_services.defaults.setAll({{keys::deepUnlockEnabled, false},
                                {keys::deepUnlockAllowedPairingKeys, {}},
                                {keys::deepUnlockApprovedICloudAccount, {}}});
    notifyDidChange();
    const bool isRemoved = co_await m_credentials.removePassword();
    co_return isRemoved ? std::nullopt : std::optional(Failure::keyringUnavailable);
}

DeepUnlockStatus DeepUnlockService::status(const QString& deviceID)
{
    const Duration uptime = m_services.clock.uptime();
    std::optional<QUuid> challenge;
    std::optional<Duration> refreshUptime;
    if (isEligible()) {
        challenge = m_gate.issueChallenge(m_services.clock.now(), uptime);
        refreshUptime = m_gate.nextChangeUptime(uptime);
    } else {
        m_gate.clear();
    }
    scheduleStatusRefresh(refreshUptime);

    const auto lockState = m_services.session.lockState();
    const bool hasApprovedAccount = !m_services.defaults.text(keys::deepUnlockApprovedICloudAccount).isEmpty();
    return {.deviceID = deviceID,
            .isConfigured = isEnabled(),
            .accessibilityGranted = m_services.input.isAccessGranted(),
            .isLocked = lockState == true,
            .challenge = challenge,
            .expiresAt = m_gate.expiresAt(),
            .iCloudUnlockEnabled = isEnabled() && hasApprovedAccount,
            .isLockStateKnown = lockState.has_value()};
}

void DeepUnlockService::resetChallenge()
{
    ++m_generation;
    m_gate.reset(m_services.session.lockState() == true, m_services.clock.uptime());
    m_statusRefresh.cancel();
    notifyDidChange();
}

QCoro::Task<DeepUnlockOutcome> DeepUnlockService::handleUnlockCommand(CompanionCommandRequestPayload request,
                                                                      std::optional<QString> iCloudAccountID,
                                                                      std::function<bool()> authorize)
{
    if (!authorize())
        co_return DeepUnlockOutcome::notReady;
    if (request.command != CompanionCommand::deepUnlock || !request.hasValidParameters() || !request.unlockProof)
        co_return DeepUnlockOutcome::notAuthorized;

    const Attempt attempt{*request.unlockProof, request.requestId, iCloudAccountID, authorize};
    const auto authority = co_await makeAuthority(attempt);
    if (!authority)
        co_return DeepUnlockOutcome::notReady;
    if (const auto rejection = evaluateUnlockRequest(attempt, *authority))
        co_return *rejection;

    m_run = std::make_unique<DeepUnlockRun>(
        m_services, m_credentials, std::bind(&DeepUnlockService::isRunStillAuthorized, this, attempt, m_generation));
    notifyDidChange();
    const auto outcome = co_await m_run->perform();
    finishUnlockRun();
    co_return outcome;
}

bool DeepUnlockService::isSwitchedOn() const
{
    return isEnabled() && m_services.defaults.boolean(keys::companionSetupEnabled);
}

bool DeepUnlockService::isEligible() const
{
    return !m_run && isSwitchedOn() && m_services.session.lockState() == true && m_services.input.isAccessGranted();
}

QCoro::Task<std::optional<DeepUnlockAuthority>> DeepUnlockService::makeAuthority(Attempt attempt)
{
    const auto& defaults = m_services.defaults;
    if (attempt.iCloudAccountID) {
        co_return DeepUnlockAuthority{DeepUnlockAuthority::ICloud{
            *attempt.iCloudAccountID, defaults.text(keys::deepUnlockApprovedICloudAccount)}};
    }
    const auto token = co_await whileAlive(this, m_services.pairings.trustToken(attempt.proof.keyID));
    if (!token)
        co_return std::nullopt;
    co_return DeepUnlockAuthority{
        DeepUnlockAuthority::Nearby{*token, defaults.texts(keys::deepUnlockAllowedPairingKeys)}};
}

/// Why the attempt is rejected; or nothing, and then its challenge has been used up.
std::optional<DeepUnlockOutcome> DeepUnlockService::evaluateUnlockRequest(const Attempt& attempt,
                                                                          const DeepUnlockAuthority& authority)
{
    const auto& proof = attempt.proof;
    const QDateTime now = m_services.clock.now();
    if (!isEligible() || proof.deviceID != companionCloudDeviceID(m_services.defaults))
        return DeepUnlockOutcome::notReady;
    if (m_gate.isUnexpired(proof.challenge, now) && authority.requiresApproval(proof, attempt.requestID))
        return DeepUnlockOutcome::approvalRequired;
    if (authority.authorizes(proof, attempt.requestID)
        && m_gate.consume(proof.challenge, now, m_services.clock.uptime()))
        return std::nullopt;
    return DeepUnlockOutcome::notReady;
}

QCoro::Task<bool> DeepUnlockService::isRunStillAuthorized(Attempt attempt, quint64 generation)
{
    // This alone may wait, so it comes first and the rest is true of the moment at which the key is pressed.
    const auto authority = co_await makeAuthority(attempt);
    co_return attempt.authorize() && m_generation == generation&& isSwitchedOn() && authority
        && authority->authorizes(attempt.proof, attempt.requestID);
}

void DeepUnlockService::finishUnlockRun()
{
    m_run.reset();
    notifyDidChange();
}

void DeepUnlockService::scheduleStatusRefresh(std::optional<Duration> uptime)
{
    m_statusRefresh.cancel();
    if (uptime) {
        const auto delay = std::max(*uptime - m_services.clock.uptime(), Duration::zero());
        m_statusRefresh = m_services.clock.after(delay, [this] { notifyDidChange(); });
    }
}

void DeepUnlockService::notifyDidChange()
{
    QMetaObject::invokeMethod(
        this, [this] { m_services.center.post(didChangeNotification); }, Qt::QueuedConnection);
}

} // namespace dovan
