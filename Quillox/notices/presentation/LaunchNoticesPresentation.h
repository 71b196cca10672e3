// Shows the notices that are due at launch as sheets over its host: an announcement, then the release notes.
#pragma once

#include "Platform/time/Clock.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "Quillox/notices/announcements/AppLaunchNoticeSequence.h"
#include "Quillox/notices/presentation/NoticePresentation.h"

namespace quillox {

/// Only the host's first appearance counts, and only a notice's own buttons close it.
class LaunchNoticesPresentation : public NoticePresentation {
    Q_OBJECT

public:
    LaunchNoticesPresentation(QWidget* host, AppLaunchNoticeSequence sequence, LaunchNoticeEnvironment environment,
                              const platform::Clock& clock = platform::Clock::system());

signals:
    /// An action that closes the notice is reported once the sheet has gone and the dismissal is stored.
    void announcementActionChosen(const AppAnnouncement& announcement, const AppAnnouncementAction& action);

private:
    void hostAppeared() override;
    void evaluate() override;
    bool isPresenting() const override { return m_sheet.item().has_value(); }

    void present(const std::optional<AppLaunchNotice>& notice);
    QWidget* noticeContent(const AppLaunchNotice& notice);
    void handleAnnouncementAction(const AppAnnouncementAction& action, const AppAnnouncement& announcement);
    void handleNoticeDismissal();

    AppLaunchNoticeSequence m_sequence;
    const platform::Clock& m_clock;
    AppReplacingItemSheet<AppLaunchNotice> m_sheet;
    bool m_didEvaluate = false;
    /// Unlike the sheet's item, it is still there when the sheet has gone.
    std::optional<AppLaunchNotice> m_presentedNotice;
    std::optional<AppAnnouncementAction> m_actionAwaitingDismissal;
};

} // namespace quillox
