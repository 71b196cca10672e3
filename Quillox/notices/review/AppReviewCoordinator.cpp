/*
 * Schedules a review request after a delay and repeats the checks when the timer fires, since the
 * user, the version or the settings may have changed by then. The policy holds the counts; this
 * class adds the enabled switch, the clock and the single timer.
 */
#include "Quillox/notices/review/AppReviewCoordinator.h"

namespace quillox {

AppReviewCoordinator::AppReviewCoordinator(AppReviewPolicy policy, std::function<QString()> version,
                                           std::function<bool()> isEnabled, platform::Clock& clock)
    : m_policy(std::move(policy))
    , m_version(std::move(version))
    , m_isEnabled(std::move(isEnabled))
    , m_clock(clock)
{
}

void AppReviewCoordinator::recordCompletedUse()
{
    if (m_isEnabled())
        m_policy.recordCompletedUse(m_clock.now());
}

void AppReviewCoordinator::requestReviewIfEligible(Request request)
{
    const auto version = m_version();
    if (!m_isEnabled() || m_pendingRequest.isActive() || !m_policy.isEligible(version, m_clock.now()))
        return;
    // The version is captured now, so that ask() can drop the request if another version is
    // reported later.
    m_pendingRequest = m_clock.after(timerDelay(m_policy.configuration().presentationDelay),
                                     [this, version, request = std::move(request)] { ask(version, request); });
}

// Takes copies: asking may close the host's window, which cancels the timer that holds the originals.
void AppReviewCoordinator::ask(QString version, Request request)
{
    if (!m_isEnabled() || m_version() != version || !request.isReady())
        return;
    const auto now = m_clock.now();
    if (!m_policy.isEligible(version, now) || !request.requestReview())
        return;
    // Recorded only after the request went out, so a failed attempt uses up neither the counts nor
    // the version.
    if (m_policy.recordRequest(version, now) && request.onRequested)
        request.onRequested();
}

} // namespace quillox
