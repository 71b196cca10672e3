/*
 * Takes one notice at a time from the sequence and shows it on the sheet. A closing action is held
 * until the sheet reports its dismissal; only then is the sequence told, the next notice queued
 * and the action reported.
 */
#include "Quillox/notices/presentation/LaunchNoticesPresentation.h"

#include "Quillox/notices/announcements/AppAnnouncementView.h"

#include <utility>

namespace quillox {

LaunchNoticesPresentation::LaunchNoticesPresentation(QWidget* host, AppLaunchNoticeSequence sequence,
                                                     LaunchNoticeEnvironment environment, const platform::Clock& clock)
    : NoticePresentation(host, std::move(environment))
    , m_sequence(std::move(sequence))
    , m_clock(clock)
    , m_sheet(host, std::bind_front(&LaunchNoticesPresentation::noticeContent, this),
              {.onDismiss = std::bind_front(&LaunchNoticesPresentation::handleNoticeDismissal, this),
               .allowsInteractiveDismissal = false})
{
}

void LaunchNoticesPresentation::hostAppeared()
{
    // An evaluation asked for through a new revision sets the flag as well, so a later appearance
    // adds none.
    if (!m_didEvaluate)
        evaluate();
}

void LaunchNoticesPresentation::evaluate()
{
    emit prepareForPresentation();
    m_didEvaluate = true;
    present(m_sequence.nextNotice(m_clock.now()));
}

void LaunchNoticesPresentation::present(const std::optional<AppLaunchNotice>& notice)
{
    // Matters for the queued call too: an evaluation may have put up a notice in the meantime, and
    // replacing m_presentedNotice would lose track of it.
    if (!notice || isPresenting())
        return;
    m_presentedNotice = notice;
    m_sheet.setItem(notice);
}

QWidget* LaunchNoticesPresentation::noticeContent(const AppLaunchNotice& notice)
{
    if (const auto* release = notice.release())
        return makeReleaseView(*release);
    auto* view = new AppAnnouncementView(*notice.announcement(), environment());
    connect(view, &AppAnnouncementView::actionChosen, this,
            [this, notice](const auto& action) { handleAnnouncementAction(action, *notice.announcement()); });
    return view;
}

void LaunchNoticesPresentation::handleAnnouncementAction(const AppAnnouncementAction& action,
                                                         const AppAnnouncement& announcement)
{
    if (action.closesNotice()) {
        // Stored before the sheet is cleared, because handleNoticeDismissal() picks it up from
        // here.
        m_actionAwaitingDismissal = action;
        m_sheet.setItem(std::nullopt);
    } else {
        emit announcementActionChosen(announcement, action);
    }
}

void LaunchNoticesPresentation::handleNoticeDismissal()
{
    // Both members are emptied first, so a repeated dismissal finds no notice and returns.
    const auto notice = std::exchange(m_presentedNotice, std::nullopt);
    const auto action = std::exchange(m_actionAwaitingDismissal, std::nullopt);
    if (!notice)
        return;
    // Queued, so that the closed sheet is done with before the next one is asked for.
    if (const auto next = m_sequence.dismiss(*notice, action))
        QMetaObject::invokeMethod(
            this, [this, next] { present(next); }, Qt::QueuedConnection);
    // An action is only ever stored from an announcement's view, so the notice has an announcement
    // here.
    if (action)
        emit announcementActionChosen(*notice->announcement(), *action);
}

} // namespace quillox
