// An announcement as a letter, with a button for each of its actions. It only reports them.
#pragma once

#include "Quillox/notices/announcements/AppAnnouncement.h"
#include "Quillox/notices/views/QuilloxLaunchNoticeBackdrop.h"

namespace quillox {

class AppAnnouncementView : public QuilloxLaunchNoticeBackdrop {
    Q_OBJECT

public:
    AppAnnouncementView(const AppAnnouncement& announcement, const LaunchNoticeEnvironment& environment);

signals:
    void actionChosen(const AppAnnouncementAction& action);

private:
    Stack makeLetter(const AppAnnouncement& announcement) const;
    QWidget* makeButton(const AppAnnouncementAction& action);
};

} // namespace quillox
