// Shows the running release's notes as a sheet over its host, until they have been dismissed once.
#pragma once

#include "Quillox/foundation/presentation/Sheet.h"
#include "Quillox/notices/presentation/NoticePresentation.h"
#include "Quillox/notices/releases/AppReleaseTracker.h"

namespace quillox {

/// The release counts as dismissed when its sheet has gone, by whatever route.
class WhatsNewPresentation : public NoticePresentation {
    Q_OBJECT

public:
    WhatsNewPresentation(QWidget* host, AppReleaseTracker tracker, LaunchNoticeEnvironment environment);

private:
    void hostAppeared() override { evaluate(); }
    void evaluate() override;
    bool isPresenting() const override { return m_sheet.item().has_value(); }

    AppReleaseTracker m_tracker;
    AppReplacingItemSheet<AppRelease> m_sheet;
};

} // namespace quillox
