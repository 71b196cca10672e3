// How a paged view changes pages. The toolkit's own views have no swipe gesture and read only the two times of a
// page change; the rest is carried for hosts that add one.
#pragma once

#include "Quillox/notices/Seconds.h"

namespace quillox {

enum class AppOnboardingSwipeDirectionality { semantic, fixedLeftToRight };
enum class AppOnboardingSwipeAxis { horizontal, vertical };

struct AppOnboardingSwipeTuning {
    bool isEnabled = true;
    double minimumDistance = 16;
    double axisLockRatio = 1.5;
    double edgeResistance = 0.25;
    double snapThreshold = 0.35;
    Seconds springResponse{0.6};
    double springDamping = 0.8;
    /// The response of the spring that animates a page change.
    Seconds programmaticTransitionDuration{0.32};
    /// How long further navigation is refused after a page change.
    Seconds transitionCooldown{0.32};
    AppOnboardingSwipeDirectionality directionality = AppOnboardingSwipeDirectionality::semantic;

    bool operator==(const AppOnboardingSwipeTuning&) const = default;
};

struct AppOnboardingSwipePolicy : AppOnboardingSwipeTuning {
    /// No number may be negative or NaN, no fraction above one, and the axis lock ratio must be above zero.
    explicit AppOnboardingSwipePolicy(const AppOnboardingSwipeTuning& tuning = {});

    static AppOnboardingSwipePolicy disabled() { return AppOnboardingSwipePolicy({.isEnabled = false}); }

    bool operator==(const AppOnboardingSwipePolicy&) const = default;
};

} // namespace quillox
