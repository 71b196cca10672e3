/*
 * Checks an announcement as it is built and decides for which version and moment it is active. A
 * broken rule stops the program during construction. Version and start time must both allow the
 * announcement, and there is no end time.
 */
#include "Quillox/notices/announcements/AppAnnouncement.h"

#include "Quillox/notices/Preconditions.h"

#include <algorithm>

namespace quillox {

AppAnnouncement::AppAnnouncement(AppAnnouncementFields fields)
    : AppAnnouncementFields(std::move(fields))
{
    // An empty list of actions fails here too.
    require(std::ranges::any_of(actions, &AppAnnouncementAction::closesNotice),
            "An announcement needs an action that closes it");
    require(haveDistinctIDs(actions), "The actions of an announcement need distinct ids");
}

QStringList AppAnnouncement::localizationKeys() const
{
    auto keys = QStringList{titleKey, salutationKey} + paragraphKeys + QStringList{signatureNameKey, signatureRoleKey};
    for (const auto& action : actions)
        keys.append(action.titleKey);
    return keys;
}

bool AppAnnouncement::isActive(const AppVersion& version, const QDateTime& now) const
{
    return isActive(version.releaseKey(), version.marketingVersion, now);
}

bool AppAnnouncement::isActive(const QString& releaseKey, const QString& marketingVersion, const QDateTime& now) const
{
    const bool isForEveryVersion = activeReleaseKeys.isEmpty() && activeMarketingVersions.isEmpty();
    // A match in either set is enough, even if the other set is filled and does not match.
    const bool matchesVersion = isForEveryVersion || activeReleaseKeys.contains(releaseKey)
        || activeMarketingVersions.contains(marketingVersion);
    // The starting moment itself already counts as active.
    return matchesVersion && (!startsAt || now >= *startsAt);
}

} // namespace quillox
