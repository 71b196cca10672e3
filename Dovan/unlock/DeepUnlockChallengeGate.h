// Issues the one-time challenges without which no proof counts, and spaces unlock attempts.
#pragma once

#include "Platform/time/Clock.h"

#include <QUuid>

#include <optional>

namespace dovan {

/// A challenge must be young by both clocks: the calendar can be set back, and uptime stands still in suspend.
class DeepUnlockChallengeGate {
public:
    static constexpr std::chrono::seconds challengeLifetime{60};
    static constexpr std::chrono::seconds attemptSpacing{30};
    /// A locker needs a moment before it takes a password.
    static constexpr std::chrono::seconds lockTransitionWait{3};

    /// The current challenge or a new one; none while attempts are held back.
    std::optional<QUuid> issueChallenge(const QDateTime& now, platform::Duration uptime);
    std::optional<QDateTime> expiresAt() const;
    /// When issueChallenge() will next answer differently.
    std::optional<platform::Duration> nextChangeUptime(platform::Duration uptime) const;

    /// Whether companions would take it for the current challenge.
    bool isUnexpired(const QUuid& challenge, const QDateTime& now) const;
    /// Uses the challenge up, if it is current by both clocks.
    bool consume(const QUuid& challenge, const QDateTime& now, platform::Duration uptime);

    /// Neither of these shortens the spacing after an attempt.
    void clear();
    void reset(bool isLocked, platform::Duration uptime);

private:
    struct Issued {
        QUuid challenge;
        QDateTime expiresAt;
        platform::Duration issuedAtUptime;
    };

    bool hasCurrentChallenge(const QDateTime& now, platform::Duration uptime) const;
    platform::Duration heldBackUntil() const;

    std::optional<Issued> m_issued;
    std::optional<platform::Duration> m_lastAttemptUptime;
    std::optional<platform::Duration> m_lockTransitionReadyUptime;
};

} // namespace dovan
