// What the views of a settings window work on.
#pragma once

#include "Dovan/companion/nearby/CompanionBridgeBootstrapper.h"
#include "Dovan/engine/DovanEngine.h"
#include "Dovan/engine/settings/AppState.h"
#include "Dovan/settings/SettingsNavigationState.h"
#include "Dovan/settings/updates/DovanUpdaterController.h"
#include "Dovan/unlock/DeepUnlockService.h"
#include "Platform/desktop/LoginItem.h"

namespace dovan {

/// The parts of the running program, which outlive every window.
struct SettingsServices {
    DovanEngine& engine;
    DovanUpdaterController& updater;
    platform::LoginItem loginItem;
    DeepUnlockService& deepUnlock;
    /// Null where no bridge runs, as in tests.
    CompanionBridgeBootstrapper* companionBridge = nullptr;
};

/// Those, and the state that comes and goes with one window.
struct SettingsEnvironment : SettingsServices {
    AppState& appState;
    SettingsNavigationState& navigation;
};

} // namespace dovan
