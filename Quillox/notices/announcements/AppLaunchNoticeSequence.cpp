/*
 * Orders the launch notices: a stored announcement, then a newly chosen one, then the due release.
 * Choosing an announcement stores it as pending, so it comes back until dismiss() records its
 * dismissal. Release notes follow an announcement at once only if the chosen action continues to
 * them.
 */
#include "Quillox/notices/announcements/AppLaunchNoticeSequence.h"

namespace quillox {
namespace {

std::optional<AppLaunchNotice> releaseNotice(const AppReleaseTracker& tracker)
{
    if (const auto release = tracker.dueRelease())
        return AppLaunchNotice{*release};
    return std::nullopt;
}

} // namespace

QString AppLaunchNotice::id() const
{
    // The prefix keeps an announcement and a release with the same id apart.
    return announcement() ? "announcement-" + announcement()->id : "release-" + release()->releaseKey;
}

std::optional<AppLaunchNotice> AppLaunchNoticeSequence::nextNotice(const QDateTime& now) const
{
    if (const auto pending = announcementTracker.pendingAnnouncement())
        return AppLaunchNotice{*pending};
    if (const auto prepared = announcementTracker.preparePendingAnnouncement(now))
        return AppLaunchNotice{*prepared};
    return releaseNotice(releaseTracker);
}

std::optional<AppLaunchNotice>
AppLaunchNoticeSequence::dismiss(const AppLaunchNotice& notice,
                                 const std::optional<AppAnnouncementAction>& action) const
{
    if (const auto* release = notice.release()) {
        releaseTracker.markReleaseDismissed(*release);
        return std::nullopt;
    }
    announcementTracker.dismiss(*notice.announcement());
    // Without an action, as with any other behaviour, nothing follows at once.
    const bool continues =
        action && action->presentationBehavior == AppAnnouncementAction::PresentationBehavior::continueToNextNotice;
    return continues ? releaseNotice(releaseTracker) : std::nullopt;
}

} // namespace quillox
