// Counts an application's use and decides whether it may ask the user for a review.
#pragma once

#include "Platform/preferences/PreferenceStore.h"
#include "Quillox/notices/review/AppReviewConfiguration.h"

#include <optional>
#include <set>

namespace quillox {

/// All its state is in the preferences, so copies agree with each other.
class AppReviewPolicy {
public:
    /// Stores `now` as the first use, unless there is one.
    AppReviewPolicy(const AppReviewConfiguration& configuration, AppReviewStateKeys keys,
                    platform::PreferenceStore& defaults, const QDateTime& now);

    const AppReviewConfiguration& configuration() const { return m_configuration; }

    void recordCompletedUse(const QDateTime& date);
    bool isEligible(const QString& version, const QDateTime& now) const;
    /// Starts the counting anew. False, and nothing is written, when the request was not allowed.
    bool recordRequest(const QString& version, const QDateTime& now);

    /// Trimmed; nothing for a blank or unknown version.
    static std::optional<QString> normalizedVersion(const QString& version);

private:
    std::set<qint64> useDays() const;
    QStringList requestedVersions() const;

    AppReviewConfiguration m_configuration;
    AppReviewStateKeys m_keys;
    platform::PreferenceStore& m_defaults;
};

} // namespace quillox
