#include "Dovan/settings/awake/AwakePaneView.h"

#include "Dovan/settings/SettingToggle.h"
#include "Dovan/settings/awake/AllowDisplaySleepSettingSection.h"
#include "Dovan/settings/awake/DurationSelectionSettingSection.h"

using namespace quillox;

namespace dovan {

AwakePaneView::AwakePaneView(const SettingsEnvironment& environment)
    : DovanSettingsForm(rows(environment), "DovanAwakeSettingsPane")
{
}

Items AwakePaneView::rows(const SettingsEnvironment& environment)
{
    AppState& appState = environment.appState;
    // clang-format off
    return {
        new DovanSettingsRow(tr("Start"), Align::firstBaseline, {
            new SettingToggle(appState, {&AppState::launchActivate, &AppState::setLaunchActivate},
                              tr("Activate Dovan at launch"), tr("Turns Dovan on automatically when the app starts")),
        }),
        new AllowDisplaySleepSettingSection(appState, environment.engine.deepAwake),
        new DovanSettingsRow(tr("Power options"), Align::firstBaseline, {
            new SettingToggle(appState, {&AppState::chargerActivate, &AppState::setChargerActivate},
                              tr("Activate on charger connect"), tr("Turns Dovan on when power is connected")),
            new SettingToggle(appState, {&AppState::chargerDeactivate, &AppState::setChargerDeactivate},
                              tr("Deactivate on charger disconnect"), tr("Turns Dovan off when power is disconnected")),
        }),
        new DurationSelectionSettingSection(appState),
    };
    // clang-format on
}

} // namespace dovan
