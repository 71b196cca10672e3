/*
 * Brings review thresholds into range once, on construction, and names the preference keys under a
 * common prefix.
 */
#include "Quillox/notices/review/AppReviewConfiguration.h"

#include <cmath>

namespace quillox {
namespace {

Seconds atLeastZero(Seconds seconds)
{
    // Not a number fails this comparison too and so becomes zero; positive infinity passes.
    return seconds.count() >= 0 ? seconds : Seconds::zero();
}

} // namespace

AppReviewConfiguration::AppReviewConfiguration(const AppReviewThresholds& thresholds)
    : AppReviewThresholds(thresholds)
{
    minimumAppAge = atLeastZero(minimumAppAge);
    minimumCompletedUses = std::max<qint64>(minimumCompletedUses, 0);
    minimumUseDays = std::max<qint64>(minimumUseDays, 0);
    requestCooldown = atLeastZero(requestCooldown);
    // The finite check comes first because std::clamp would let not-a-number through and turn
    // infinity into the longest delay.
    presentationDelay = std::isfinite(presentationDelay.count())
        ? std::clamp(presentationDelay, Seconds::zero(), longestDelay)
        : Seconds::zero();
}

AppReviewStateKeys AppReviewStateKeys::withPrefix(const QString& prefix)
{
    return {prefix + ".firstUse",    prefix + ".completedUses", prefix + ".useDays",
            prefix + ".lastRequest", prefix + ".lastVersion",   prefix + ".requestedVersions"};
}

} // namespace quillox
