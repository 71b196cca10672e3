// The middle of What's New: one release note at a time, which a screen reader can turn like a dial.
#pragma once

#include "Quillox/notices/releases/AppReleaseItem.h"
#include "Quillox/notices/views/LaunchNoticeEnvironment.h"
#include "Quillox/notices/views/PageSwitcher.h"

namespace quillox {

class ReleasePager : public PageSwitcher {
    Q_OBJECT

public:
    /// Until it is given an item it says that there are no notes.
    explicit ReleasePager(LaunchNoticeEnvironment environment);

    void showItem(const AppReleaseItem& item, Spring spring);

signals:
    void nextRequested();
    void previousRequested();

private:
    LaunchNoticeEnvironment m_environment;
};

} // namespace quillox
