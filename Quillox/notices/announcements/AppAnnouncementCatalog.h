// An application's announcements, in order of priority.
#pragma once

#include "Quillox/notices/announcements/AppAnnouncement.h"

namespace quillox {

class AppAnnouncementCatalog {
public:
    /// Their ids must be distinct.
    explicit AppAnnouncementCatalog(QList<AppAnnouncement> announcements = {});

    const QList<AppAnnouncement>& announcements() const { return m_announcements; }
    std::optional<AppAnnouncement> announcement(const QString& id) const;
    QList<AppAnnouncement> activeAnnouncements(const AppVersion& version, const QDateTime& now) const;
    QStringList localizationKeys() const;

    bool operator==(const AppAnnouncementCatalog&) const = default;

private:
    QList<AppAnnouncement> m_announcements;
};

} // namespace quillox
