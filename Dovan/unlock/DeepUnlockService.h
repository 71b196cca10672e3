// Deep Unlock: lets a companion that was approved at set-up unlock the screen, by typing the saved password there.
#pragma once

#include "Dovan/protocol/CompanionCommand.h"
#include "Dovan/protocol/DeepUnlockStatus.h"
#include "Dovan/unlock/DeepUnlockAuthority.h"
#include "Dovan/unlock/DeepUnlockChallengeGate.h"
#include "Dovan/unlock/DeepUnlockRun.h"
#include "Platform/events/SharedInstance.h"

namespace dovan {

class DeepUnlockService : public QObject, public platform::SharedInstance<DeepUnlockService> {
public:
    /// Each says on screen which step failed, so that the user knows what to mend.
    enum class Failure {
        invalidPassword,
        /// The keyring, which holds the pairings and is to hold the password, could not be read or written.
        keyringUnavailable,
        /// Neither a paired companion nor a WebDAV account is there to approve.
        noApprover,
        /// The screen locked or unlocked, the session or account changed, or Deep Unlock was turned off meanwhile.
        overtaken,
    };

    /// Posted, from the event loop, whenever status() may answer differently.
    static constexpr auto didChangeNotification = "DeepUnlockService.didChange";

    explicit DeepUnlockService(DeepUnlockServices services);

    /// From now on, whatever changes the session, the pairings or the cloud account resets the challenge.
    void start();

    const DeepUnlockServices& services() const { return m_services; }

    bool isEnabled() const;
    /// Set-up and update in one: saves the password, and approves the companions and the account that exist now.
    QCoro::Task<std::optional<Failure>> enable(platform::SecretBytes password);
    /// Takes effect at once. The failure, that of the keyring, says that the saved password could not be removed.
    QCoro::Task<std::optional<Failure>> disable();

    /// Carries a challenge whenever an unlock could be accepted.
    DeepUnlockStatus status(const QString& deviceID);
    /// Voids the challenge, and stops any set-up or unlock that is under way.
    void resetChallenge();

    /// The account is that of the relay, and absent for a nearby command. `authorize` is asked again and again
    /// whether the request may still go on.
    QCoro::Task<DeepUnlockOutcome> handleUnlockCommand(CompanionCommandRequestPayload request,
                                                       std::optional<QString> iCloudAccountID,
                                                       std::function<bool()> authorize);

private:
    struct Attempt {
        DeepUnlockProof proof;
        QUuid requestID;
        std::optional<QString> iCloudAccountID;
        std::function<bool()> authorize;
    };

    bool isSwitchedOn() const;
    bool isEligible() const;
    QCoro::Task<std::optional<DeepUnlockAuthority>> makeAuthority(Attempt attempt);
    std::optional<DeepUnlockOutcome> evaluateUnlockRequest(const Attempt& attempt,
                                                           const DeepUnlockAuthority& authority);
    QCoro::Task<bool> isRunStillAuthorized(Attempt attempt, quint64 generation);
    void finishUnlockRun();
    void scheduleStatusRefresh(std::optional<platform::Duration> uptime);
    void notifyDidChange();

    const DeepUnlockServices m_services;
    DeepUnlockCredentialStore m_credentials;
    DeepUnlockChallengeGate m_gate;
    /// Work that finds it changed has been overtaken, and gives up.
    quint64 m_generation = 0;
    quint64 m_turnOffCount = 0;
    /// Present while busy.
    std::unique_ptr<DeepUnlockRun> m_run;
    platform::Timer m_statusRefresh;
    bool m_isStarted = false;
};

} // namespace dovan
