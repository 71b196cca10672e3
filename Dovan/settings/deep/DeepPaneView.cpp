#include "Dovan/settings/deep/DeepPaneView.h"

#include "Dovan/settings/deep/DeepControlSettingSection.h"

namespace dovan {

DeepPaneView::DeepPaneView(const SettingsEnvironment& environment)
    : DovanSettingsForm(rows(environment), "DovanDeepSettingsPane")
{
}

quillox::Items DeepPaneView::rows(const SettingsEnvironment& environment)
{
    return {
        new DeepControlSettingSection(environment.engine.deepAwake),
    };
}

} // namespace dovan
