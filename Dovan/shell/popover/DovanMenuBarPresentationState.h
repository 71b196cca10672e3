// What the popover shows at one moment.
#pragma once

#include "Dovan/engine/awake/DeepAwakeManager.h"
#include "Dovan/shell/popover/DovanMenuBarActionHandling.h"

namespace dovan {

struct DovanMenuBarPresentationState {
    void syncPresentationState(const DovanMenuBarActionHandling& handler, const DeepAwakeManager& deepAwake)
    {
        isDovanActive = handler.menuBarDovanActive();
        dovanStatusTitle = handler.menuBarDovanStatusTitle();
        isClosedLidModeEnabled = handler.menuBarClosedLidModeEnabled();
        isDeepControlEnabled = deepAwake.isEnabled();
        isDeepControlActive = isDeepControlEnabled && deepAwake.isSimulatingActivity();
        statusIcon = handler.menuBarStatusIcon();
    }

    bool isDovanActive = false;
    QString dovanStatusTitle;
    bool isClosedLidModeEnabled = false;
    bool isDeepControlEnabled = false;
    bool isDeepControlActive = false;
    QImage statusIcon;
    bool isCustomDurationEditorPresented = false;
    /// What the editor opens with.
    int customDurationHours = 1;
};

} // namespace dovan
