/*
 * Sorts out which toggles count as a completed use and passes those on to a review coordinator.
 * The coordinator is made at the first toggle that counts and kept from then on. A request is made
 * only when the caller also offers a context that agrees to it at that moment.
 */
#include "Dovan/shell/popover/DovanMacReviewPrompter.h"

namespace dovan {

DovanMacReviewPrompter::DovanMacReviewPrompter(platform::PreferenceStore& defaults, std::function<QString()> version,
                                               std::function<bool()> isEnabled, platform::Clock& clock,
                                               quillox::Seconds presentationDelay)
    : m_defaults(defaults)
    , m_version(std::move(version))
    , m_isEnabled(std::move(isEnabled))
    , m_clock(clock)
    , m_presentationDelay(presentationDelay)
{
}

void DovanMacReviewPrompter::recordActivation(const Activation& activation,
                                              const std::optional<ReviewPresentationContext>& context)
{
    // Comes before the checks, so that turning Dovan off also withdraws a request left from the
    // activation before.
    cancelPendingRequest();
    // Off to on with protection confirmed counts; on to on, on to off, or an unconfirmed hold does
    // not.
    if (!m_isEnabled() || activation.wasActive || !activation.isActive || !activation.hasConfirmedSleepProtection)
        return;

    if (!m_coordinator)
        m_coordinator.emplace(makePolicy(), m_version, m_isEnabled, m_clock);
    // The use is recorded first, so that the eligibility check can take it into account.
    m_coordinator->recordCompletedUse();
    if (context && context->canRequestReview())
        m_coordinator->requestReviewIfEligible({context->canRequestReview, context->requestReview});
}

void DovanMacReviewPrompter::cancelPendingRequest()
{
    // Without a coordinator no request was ever made, so there is nothing to withdraw.
    if (m_coordinator)
        m_coordinator->cancelPendingRequest();
}

quillox::AppReviewPolicy DovanMacReviewPrompter::makePolicy() const
{
    const quillox::AppReviewConfiguration configuration({.minimumAppAge = std::chrono::days(7),
                                                         .minimumCompletedUses = 4,
                                                         .minimumUseDays = 2,
                                                         .requestCooldown = std::chrono::days(120),
                                                         .presentationDelay = m_presentationDelay,
                                                         .oncePerMarketingVersion = true});
    return {configuration, quillox::AppReviewStateKeys::withPrefix("dev.brenvale.dovan.mac.review"), m_defaults,
            m_clock.now()};
}

} // namespace dovan
