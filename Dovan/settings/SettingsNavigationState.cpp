#include "Dovan/settings/SettingsNavigationState.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"

#include <utility>

namespace dovan {

SettingsNavigationState::SettingsNavigationState(SettingsPane selectedPane)
    : m_selectedPane(selectedPane)
{
    signalPaneViewed();
}

void SettingsNavigationState::setSelectedPane(SettingsPane pane)
{
    if (std::exchange(m_selectedPane, pane) == pane)
        return;
    signalPaneViewed();
    emit changed();
}

void SettingsNavigationState::signalPaneViewed() const
{
    DovanTelemetryBridge::signalEvent("settings_pane_viewed", {{"pane", rawValue(m_selectedPane).toLower()}});
}

} // namespace dovan
