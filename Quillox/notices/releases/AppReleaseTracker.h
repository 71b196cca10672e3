// Decides whether the notes of the running release are new to the user, and remembers the answer.
#pragma once

#include "Platform/preferences/PreferenceStore.h"
#include "Quillox/notices/releases/AppReleaseCatalog.h"

namespace quillox {

enum class AppReleaseSeenPolicy { whenPrepared, whenDismissed };

struct AppReleaseTrackingConfiguration {
    QString storageNamespace;
    AppReleaseSeenPolicy seenPolicy = AppReleaseSeenPolicy::whenDismissed;

    QString pendingReleaseDefaultsKey() const { return storageNamespace + ".pendingRelease"; }
    QString lastSeenReleaseDefaultsKey() const { return storageNamespace + ".lastSeenRelease"; }

    bool operator==(const AppReleaseTrackingConfiguration&) const = default;
};

/// All its state is in the preferences, so copies agree with each other.
struct AppReleaseTracker {
    AppReleaseCatalog catalog;
    AppVersion version;
    AppReleaseTrackingConfiguration configuration;
    platform::PreferenceStore& defaults;

    /// The running release, if it has been prepared and not yet dismissed. Writes nothing.
    std::optional<AppRelease> pendingRelease() const;
    /// The running release, now stored as pending, unless it has no notes or has been seen.
    std::optional<AppRelease> preparePendingRelease() const;
    /// The pending release, else a newly prepared one.
    std::optional<AppRelease> dueRelease() const;
    void markReleaseDismissed(const QString& releaseKey) const;
    void markReleaseDismissed(const AppRelease& release) const { markReleaseDismissed(release.releaseKey); }
    void resetTracking() const;

    std::optional<QString> pendingReleaseKey() const;
    std::optional<QString> lastSeenReleaseKey() const;
    bool hasTrackingState() const;
    /// The catalog's release, provided that it has items.
    std::optional<AppRelease> release(const QString& key) const;
};

} // namespace quillox
