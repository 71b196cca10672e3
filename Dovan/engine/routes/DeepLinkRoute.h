// One of the twelve things that Dovan can be asked to do, with the values that it needs.
#pragma once

#include <QString>

#include <optional>

namespace dovan {

enum class DeepLinkAction {
    openSettings,
    openPane,
    activate,
    deactivate,
    toggle,
    setDuration,
    setChargerActivate,
    setChargerDeactivate,
    setDeepControl,
    getState,
    getRemainingTime,
    setClosedLidMode,
};

struct DeepLinkRoute {
    DeepLinkAction action = DeepLinkAction::openSettings;
    std::optional<QString> paneRawValue;
    std::optional<qint64> durationSeconds;
    std::optional<int> intervalIndex;
    std::optional<bool> boolValue;

    bool operator==(const DeepLinkRoute&) const = default;
};

/// Who asked.
enum class ActionSource {
    statusItem,
    menuBar,
    globalShortcut,
    appShortcut,
    focusFilter,
    controlCenter,
    deepLink,
    chargerRule,
    launchPreference,
    timer,
};

/// As links and analytics spell it, such as "app_shortcut".
QString sourceName(ActionSource source);

/// Sends "mac_action_invoked".
void signalActionInvoked(DeepLinkAction action, ActionSource source);

} // namespace dovan
