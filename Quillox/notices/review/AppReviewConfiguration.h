// How much use must come before a request for a review, and where that use is counted.
#pragma once

#include "Quillox/notices/Seconds.h"

#include <QString>

namespace quillox {

struct AppReviewThresholds {
    /// Since the first use.
    Seconds minimumAppAge = std::chrono::days(7);
    /// Both since the last request.
    qint64 minimumCompletedUses = 3;
    qint64 minimumUseDays = 3;
    Seconds requestCooldown = std::chrono::days(120);
    /// Between deciding to ask and asking.
    Seconds presentationDelay = std::chrono::seconds(2);
    bool oncePerMarketingVersion = true;

    bool operator==(const AppReviewThresholds&) const = default;
};

struct AppReviewConfiguration : AppReviewThresholds {
    /// What is negative or not a number becomes zero, as does an infinite delay.
    explicit AppReviewConfiguration(const AppReviewThresholds& thresholds = {});

    bool operator==(const AppReviewConfiguration&) const = default;
};

struct AppReviewStateKeys {
    static AppReviewStateKeys withPrefix(const QString& prefix);

    QString firstUse;
    QString completedUses;
    QString useDays;
    QString lastRequest;
    QString lastVersion;
    QString requestedVersions = lastVersion + ".requestedVersions";

    bool operator==(const AppReviewStateKeys&) const = default;
};

} // namespace quillox
