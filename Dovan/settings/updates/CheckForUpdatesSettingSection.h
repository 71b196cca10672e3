// The row from which the user checks for a newer version.
#pragma once

#include "Dovan/settings/updates/DovanUpdaterController.h"
#include "Dovan/views/DovanSettingsForm.h"

namespace dovan {

class CheckForUpdatesSettingSection : public DovanSettingsRow {
    Q_OBJECT

public:
    explicit CheckForUpdatesSettingSection(DovanUpdaterController& updater);
};

} // namespace dovan
