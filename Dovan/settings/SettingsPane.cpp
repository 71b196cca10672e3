#include "Dovan/settings/SettingsPane.h"

#include "Dovan/engine/routes/DovanPaneEntity.h"

#include <QCoreApplication>

namespace dovan {

static_assert(allSettingsPanes.size() == dovanPanes.size());

QString rawValue(SettingsPane pane)
{
    return dovanPanes[size_t(pane)].title;
}

std::optional<SettingsPane> settingsPaneFromRawValue(const QString& value)
{
    for (const SettingsPane pane : allSettingsPanes) {
        if (rawValue(pane) == value)
            return pane;
    }
    return std::nullopt;
}

QString title(SettingsPane pane)
{
    return QCoreApplication::translate("SettingsPane", dovanPanes[size_t(pane)].title, "Settings pane");
}

QString symbolName(SettingsPane pane)
{
    constexpr std::array symbols{"gearshape", "moon", "eye", "paintbrush", "info.circle"};
    return symbols[size_t(pane)];
}

} // namespace dovan
