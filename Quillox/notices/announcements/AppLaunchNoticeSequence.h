// What an application owes its user at launch, and in which order: an announcement, then the release notes.
#pragma once

#include "Quillox/notices/announcements/AppAnnouncementTracker.h"
#include "Quillox/notices/releases/AppReleaseTracker.h"

#include <variant>

namespace quillox {

struct AppLaunchNotice {
    std::variant<AppAnnouncement, AppRelease> content;

    /// Null for a notice of the other kind.
    const AppAnnouncement* announcement() const { return std::get_if<AppAnnouncement>(&content); }
    const AppRelease* release() const { return std::get_if<AppRelease>(&content); }
    QString id() const;

    bool operator==(const AppLaunchNotice&) const = default;
};

struct AppLaunchNoticeSequence {
    AppAnnouncementTracker announcementTracker;
    AppReleaseTracker releaseTracker;

    /// The notice to show first. Asking again gives the same one until it is dismissed.
    std::optional<AppLaunchNotice> nextNotice(const QDateTime& now) const;
    /// Records the dismissal and returns what follows at once: the release notes, if the user left an announcement
    /// by an action that continues to them.
    std::optional<AppLaunchNotice> dismiss(const AppLaunchNotice& notice,
                                           const std::optional<AppAnnouncementAction>& action = {}) const;
};

} // namespace quillox
