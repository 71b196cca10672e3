// Three pickers that together choose how long the machine is kept awake.
#pragma once

#include "Dovan/engine/settings/AppState.h"
#include "Dovan/views/DovanSettingsForm.h"

namespace dovan {

class DurationSelectionSettingSection : public DovanSettingsRow {
    Q_OBJECT

public:
    explicit DurationSelectionSettingSection(AppState& appState);
};

} // namespace dovan
