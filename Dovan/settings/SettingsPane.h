// The five panes of the settings window.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace dovan {

enum class SettingsPane { start, awake, deep, style, about };

inline constexpr std::array allSettingsPanes{SettingsPane::start, SettingsPane::awake, SettingsPane::deep,
                                             SettingsPane::style, SettingsPane::about};

/// "Start", "Awake" and so on: how links and commands ask for a pane.
QString rawValue(SettingsPane pane);
/// Only an exact match names a pane.
std::optional<SettingsPane> settingsPaneFromRawValue(const QString& value);
QString title(SettingsPane pane);
QString symbolName(SettingsPane pane);

} // namespace dovan
