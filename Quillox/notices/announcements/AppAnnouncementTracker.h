// Chooses the one announcement to show at a launch, and remembers those that the user has dismissed.
#pragma once

#include "Platform/preferences/PreferenceStore.h"
#include "Quillox/notices/announcements/AppAnnouncementCatalog.h"

#include <functional>

namespace quillox {

struct AppAnnouncementTrackingConfiguration {
    QString storageNamespace;

    QString pendingAnnouncementIDKey() const { return storageNamespace + ".pendingAnnouncementID"; }
    QString dismissedAnnouncementIDsKey() const { return storageNamespace + ".dismissedAnnouncementIDs"; }

    bool operator==(const AppAnnouncementTrackingConfiguration&) const = default;
};

/// All its state is in the preferences, so copies agree with each other.
struct AppAnnouncementTracker {
    AppAnnouncementCatalog catalog;
    AppVersion version;
    AppAnnouncementTrackingConfiguration configuration;
    platform::PreferenceStore& defaults;
    /// The host's own condition. Asked only about active, undismissed announcements, until it first agrees.
    std::function<bool(const AppAnnouncement&)> isEligible = [](const AppAnnouncement&) { return true; };

    /// As stored: whether it is still active or eligible is not asked again.
    std::optional<AppAnnouncement> pendingAnnouncement() const;
    /// Chooses afresh, and stores or removes the pending id.
    std::optional<AppAnnouncement> preparePendingAnnouncement(const QDateTime& now) const;
    void dismiss(const QString& id) const;
    void dismiss(const AppAnnouncement& announcement) const { dismiss(announcement.id); }
    void reset() const;

    std::optional<QString> pendingAnnouncementID() const;
    QSet<QString> dismissedAnnouncementIDs() const;
    bool hasStoredState() const;
    std::optional<AppAnnouncement> announcement(const QString& id) const { return catalog.announcement(id); }
};

} // namespace quillox
