#include "Dovan/settings/deep/DeepPaneView.h"

#include "Dovan/settings/deep/DeepAwakeToggle.h"
#include "Dovan/settings/deep/DeepControlSettingSection.h"
#include "Dovan/unlock/views/DeepUnlockSettingsSection.h"

namespace dovan {

DeepPaneView::DeepPaneView(const SettingsEnvironment& environment)
    : DovanSettingsForm(rows(environment), "DovanDeepSettingsPane")
{
}

void DeepPaneView::focusDeepControl()
{
    if (auto* dial = findChild<DeepAwakeToggle*>())
        dial->setFocus(Qt::OtherFocusReason);
}

quillox::Items DeepPaneView::rows(const SettingsEnvironment& environment)
{
    return {
        new DeepControlSettingSection(environment.engine.deepAwake, environment.engine.awake),
        new DeepUnlockSettingsSection(environment.deepUnlock),
    };
}

} // namespace dovan
