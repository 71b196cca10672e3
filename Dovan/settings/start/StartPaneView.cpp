/*
 * Assembles the Start pane from one environment. Each section gets only the parts it works with:
 * the AppState, its preference store, the login item, the notifier, the companion bridge or the
 * updater.
 */
#include "Dovan/settings/start/StartPaneView.h"

#include "Dovan/settings/SettingToggle.h"
#include "Dovan/settings/companion/CompanionSetupSettingSection.h"
#include "Dovan/settings/start/ActivationButtonSettingSection.h"
#include "Dovan/settings/start/GlobalShortcutSettingSection.h"
#include "Dovan/settings/start/LaunchAtLoginSettingSection.h"
#include "Dovan/settings/start/LocalNotificationsSettingSection.h"
#include "Dovan/settings/updates/CheckForUpdatesSettingSection.h"

using namespace quillox;

namespace dovan {

// The rows are built before the base class exists, which is why `rows` is static and takes all it
// needs from its argument.
StartPaneView::StartPaneView(const SettingsEnvironment& environment)
    : DovanSettingsForm(rows(environment), "DovanStartSettingsPane")
{
}

Items StartPaneView::rows(const SettingsEnvironment& environment)
{
    // The launch and notification sections keep references to this object, and the latter also to
    // the notifier, so both must outlive the pane. The order of the list below is the order of the
    // rows.
    AppState& appState = environment.appState;
    // clang-format off
    return {
        new ActivationButtonSettingSection(appState),
        new GlobalShortcutSettingSection(appState.defaults()),
        new DovanSettingsRow(tr("Start"), Align::firstBaseline, {
            new LaunchAtLoginSettingSection(appState, environment.loginItem),
            new SettingToggle(appState, {&AppState::showWindow, &AppState::setShowWindow},
                              tr("Show settings window every time"), tr("Opens Settings when Dovan starts")),
        }),
        new DovanSettingsRow(tr("Notifications"), Align::firstBaseline, {
            new LocalNotificationsSettingSection(appState, environment.engine.services.notifier),
        }),
        new CompanionSetupSettingSection(appState.defaults(), environment.companionBridge),
        new CheckForUpdatesSettingSection(environment.updater),
    };
    // clang-format on
}

} // namespace dovan
