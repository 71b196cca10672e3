#include "Dovan/unlock/DeepUnlockChallengeGate.h"

#include <algorithm>

using platform::Duration;

namespace dovan {

std::optional<QUuid> DeepUnlockChallengeGate::issueChallenge(const QDateTime& now, Duration uptime)
{
    if (uptime < heldBackUntil())
        return std::nullopt;
    if (!hasCurrentChallenge(now, uptime))
        m_issued = {QUuid::createUuid(), now.addSecs(challengeLifetime.count()), uptime};
    return m_issued->challenge;
}

std::optional<QDateTime> DeepUnlockChallengeGate::expiresAt() const
{
    return m_issued ? std::optional(m_issued->expiresAt) : std::nullopt;
}

std::optional<Duration> DeepUnlockChallengeGate::nextChangeUptime(Duration uptime) const
{
    if (uptime < heldBackUntil())
        return heldBackUntil();
    return m_issued ? std::optional(m_issued->issuedAtUptime + challengeLifetime) : std::nullopt;
}

bool DeepUnlockChallengeGate::isUnexpired(const QUuid& challenge, const QDateTime& now) const
{
    return m_issued && m_issued->challenge == challenge && now < m_issued->expiresAt;
}

bool DeepUnlockChallengeGate::consume(const QUuid& challenge, const QDateTime& now, Duration uptime)
{
    if (!hasCurrentChallenge(now, uptime) || m_issued->challenge != challenge)
        return false;
    clear();
    m_lastAttemptUptime = uptime;
    return true;
}

void DeepUnlockChallengeGate::clear()
{
    m_issued.reset();
    m_lockTransitionReadyUptime.reset();
}

void DeepUnlockChallengeGate::reset(bool isLocked, Duration uptime)
{
    clear();
    if (isLocked)
        m_lockTransitionReadyUptime = uptime + lockTransitionWait;
}

bool DeepUnlockChallengeGate::hasCurrentChallenge(const QDateTime& now, Duration uptime) const
{
    return m_issued && now < m_issued->expiresAt && uptime >= m_issued->issuedAtUptime
        && uptime - m_issued->issuedAtUptime < challengeLifetime;
}

Duration DeepUnlockChallengeGate::heldBackUntil() const
{
    return std::max(m_lockTransitionReadyUptime.value_or(Duration::min()),
                    m_lastAttemptUptime ? *m_lastAttemptUptime + attemptSpacing : Duration::min());
}

} // namespace dovan
