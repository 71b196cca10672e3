#include "Dovan/engine/routes/DeepLinkRoute.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"

#include <array>

namespace dovan {
namespace {

// Both in the order of their enumerations.
constexpr std::array actionNames{"open_settings",
                                 "open_pane",
                                 "activate",
                                 "deactivate",
                                 "toggle",
                                 "set_duration",
                                 "set_charger_activate",
                                 "set_charger_deactivate",
                                 "set_deep_control",
                                 "get_state",
                                 "get_remaining_time",
                                 "set_closed_lid_mode"};
constexpr std::array sourceNames{"status_item",    "menu_bar",  "global_shortcut", "app_shortcut",      "focus_filter",
                                 "control_center", "deep_link", "charger_rule",    "launch_preference", "timer"};

} // namespace

QString sourceName(ActionSource source)
{
    return sourceNames[static_cast<size_t>(source)];
}

void signalActionInvoked(DeepLinkAction action, ActionSource source)
{
    DovanTelemetryBridge::signalEvent(
        "mac_action_invoked", {{"action", actionNames[static_cast<size_t>(action)]}, {"source", sourceName(source)}});
}

} // namespace dovan
