/*
 * Holds the announcements in the host's order and answers lookups by id and by activity. The
 * constructor insists on distinct ids, so a lookup has at most one match. Results are copies or
 * new lists, which a caller may change without touching the catalog.
 */
#include "Quillox/notices/announcements/AppAnnouncementCatalog.h"

#include "Quillox/notices/Preconditions.h"

#include <algorithm>

namespace quillox {

AppAnnouncementCatalog::AppAnnouncementCatalog(QList<AppAnnouncement> announcements)
    : m_announcements(std::move(announcements))
{
    require(haveDistinctIDs(m_announcements), "Announcements need distinct ids");
}

std::optional<AppAnnouncement> AppAnnouncementCatalog::announcement(const QString& id) const
{
    const auto found = std::ranges::find(m_announcements, id, &AppAnnouncement::id);
    return found == m_announcements.end() ? std::nullopt : std::optional(*found);
}

QList<AppAnnouncement> AppAnnouncementCatalog::activeAnnouncements(const AppVersion& version,
                                                                   const QDateTime& now) const
{
    auto active = m_announcements;
    // Removal keeps the order, so the first one left has the highest priority.
    active.removeIf([&](const AppAnnouncement& announcement) { return !announcement.isActive(version, now); });
    return active;
}

QStringList AppAnnouncementCatalog::localizationKeys() const
{
    QStringList keys;
    for (const auto& announcement : m_announcements)
        keys += announcement.localizationKeys();
    return keys;
}

} // namespace quillox
