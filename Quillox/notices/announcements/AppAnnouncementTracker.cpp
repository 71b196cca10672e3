/*
 * Keeps one pending id and a set of dismissed ids in the preference store, and takes the
 * announcements themselves from the catalog. preparePendingAnnouncement() picks the first active,
 * undismissed and eligible one and stores its id, which pendingAnnouncement() later resolves
 * without choosing again. dismiss() adds an id to the dismissed set and clears it if pending.
 */
#include "Quillox/notices/announcements/AppAnnouncementTracker.h"

namespace quillox {

std::optional<AppAnnouncement> AppAnnouncementTracker::pendingAnnouncement() const
{
    const auto id = pendingAnnouncementID();
    // A stored id that the catalog does not hold gives nothing.
    return id ? announcement(*id) : std::nullopt;
}

std::optional<AppAnnouncement> AppAnnouncementTracker::preparePendingAnnouncement(const QDateTime& now) const
{
    const auto dismissed = dismissedAnnouncementIDs();
    for (const auto& announcement : catalog.activeAnnouncements(version, now)) {
        if (!dismissed.contains(announcement.id) && isEligible(announcement)) {
            defaults.set(configuration.pendingAnnouncementIDKey(), announcement.id);
            return announcement;
        }
    }
    // Nothing qualifies, so an id left from an earlier choice must not be offered again.
    defaults.remove(configuration.pendingAnnouncementIDKey());
    return std::nullopt;
}

void AppAnnouncementTracker::dismiss(const QString& id) const
{
    // The set drops a repeated id, and sorting makes the stored list independent of hash order.
    QStringList dismissed = (dismissedAnnouncementIDs() << id).values();
    dismissed.sort();
    QVariantMap changes{{configuration.dismissedAnnouncementIDsKey(), dismissed}};
    // Dismissing another announcement leaves the pending one in place.
    if (pendingAnnouncementID() == id)
        changes.insert(configuration.pendingAnnouncementIDKey(), {});
    defaults.setAll(changes);
}

void AppAnnouncementTracker::reset() const
{
    defaults.setAll(
        {{configuration.pendingAnnouncementIDKey(), {}}, {configuration.dismissedAnnouncementIDsKey(), {}}});
}

std::optional<QString> AppAnnouncementTracker::pendingAnnouncementID() const
{
    return defaults.optionalText(configuration.pendingAnnouncementIDKey());
}

QSet<QString> AppAnnouncementTracker::dismissedAnnouncementIDs() const
{
    const auto ids = defaults.texts(configuration.dismissedAnnouncementIDsKey());
    return {ids.begin(), ids.end()};
}

bool AppAnnouncementTracker::hasStoredState() const
{
    return defaults.isStored(configuration.pendingAnnouncementIDKey())
        || defaults.isStored(configuration.dismissedAnnouncementIDsKey());
}

} // namespace quillox
