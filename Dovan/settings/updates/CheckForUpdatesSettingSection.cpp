#include "Dovan/settings/updates/CheckForUpdatesSettingSection.h"

#include "Quillox/foundation/Views.h"

using namespace quillox;

namespace dovan {

CheckForUpdatesSettingSection::CheckForUpdatesSettingSection(DovanUpdaterController& updater)
    : DovanSettingsRow(tr("Updates"), Align::firstBaseline)
{
    auto* button = new Button(tr("Check for Updates..."), {}, [&updater] { updater.checkForUpdates(); });
    setContent({
        accessible(button, {.hint = tr("Checks for a newer Dovan version")}),
        new DovanSettingsHelp(tr("Check for and install the latest Dovan version.")),
    });
}

} // namespace dovan
