// The settings panes as links and commands name them.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace dovan {

struct DovanPaneEntity {
    const char* id;
    /// Also the pane's raw value in the settings window.
    const char* title;
    const char* deepLinkToken;
};

inline constexpr auto dovanPanes = std::to_array<DovanPaneEntity>({
    {"start", "Start", "start"},
    {"awake", "Awake", "awake"},
    {"deep", "Deep", "deep-awake"},
    {"style", "Style", "style"},
    {"about", "About", "about"},
});

inline std::optional<DovanPaneEntity> paneWithID(const QString& id)
{
    for (const auto& pane : dovanPanes) {
        if (id == pane.id)
            return pane;
    }
    return std::nullopt;
}

} // namespace dovan
