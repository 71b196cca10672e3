// The two rows that decide whether the display may sleep and whether a closed lid may put the machine to sleep.
#pragma once

#include "Dovan/engine/awake/DeepAwakeManager.h"
#include "Dovan/engine/settings/AppState.h"
#include "Dovan/views/DovanSettingsForm.h"

namespace dovan {

class AllowDisplaySleepSettingSection : public QWidget {
    Q_OBJECT

public:
    AllowDisplaySleepSettingSection(AppState& appState, const DeepAwakeManager& deepAwake);

private:
    static QWidget* makeDisplaySleepRow(AppState& appState, const DeepAwakeManager& deepAwake);
    static QWidget* makeClosedLidRow(AppState& appState);
};

} // namespace dovan
