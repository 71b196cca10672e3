/*
 * Shows the release that the tracker calls due, and marks the pending one as dismissed when the
 * sheet closes.
 */
#include "Quillox/notices/presentation/WhatsNewPresentation.h"

namespace quillox {
namespace {

SheetOptions dismissingPendingRelease(const AppReleaseTracker& tracker)
{
    // Captures a copy of the tracker and asks for the pending release at dismissal; if there is
    // none, nothing is marked.
    return {.onDismiss = [tracker] {
        if (const auto release = tracker.pendingRelease())
            tracker.markReleaseDismissed(*release);
    }};
}

} // namespace

WhatsNewPresentation::WhatsNewPresentation(QWidget* host, AppReleaseTracker tracker,
                                           LaunchNoticeEnvironment environment)
    : NoticePresentation(host, std::move(environment))
    , m_tracker(std::move(tracker))
    , m_sheet(host, std::bind_front(&WhatsNewPresentation::makeReleaseView, this), dismissingPendingRelease(m_tracker))
{
}

void WhatsNewPresentation::evaluate()
{
    emit prepareForPresentation();
    m_sheet.setItem(m_tracker.dueRelease());
}

} // namespace quillox
