// Lets the user choose which mouse button on the status item turns Dovan on and off.
#pragma once

#include "Dovan/engine/settings/AppState.h"
#include "Dovan/views/DovanSettingsForm.h"

namespace dovan {

class ActivationButtonSettingSection : public DovanSettingsRow {
    Q_OBJECT

public:
    explicit ActivationButtonSettingSection(AppState& appState);
};

} // namespace dovan
