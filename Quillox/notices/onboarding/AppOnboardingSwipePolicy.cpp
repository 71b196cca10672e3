/*
 * Checks a tuning once, as the policy is made from it.
 */
#include "Quillox/notices/onboarding/AppOnboardingSwipePolicy.h"

#include "Quillox/notices/Preconditions.h"

namespace quillox {

AppOnboardingSwipePolicy::AppOnboardingSwipePolicy(const AppOnboardingSwipeTuning& tuning)
    : AppOnboardingSwipeTuning(tuning)
{
    // Each condition states what must hold, so NaN, which compares false, fails it too.
    require(minimumDistance >= 0, "A swipe's minimum distance must be at least zero");
    require(axisLockRatio > 0, "A swipe's axis lock ratio must be above zero");
    // Both bounds are allowed: 0 and 1 pass, 1.01 does not.
    for (const double fraction : {edgeResistance, snapThreshold, springDamping})
        require(fraction >= 0 && fraction <= 1, "A swipe's fractions must lie between zero and one");
    for (const Seconds time : {springResponse, programmaticTransitionDuration, transitionCooldown})
        require(time.count() >= 0, "A swipe's times must be at least zero");
}

} // namespace quillox
