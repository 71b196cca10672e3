// The Deep pane: the features that stand in for the user.
#pragma once

#include "Dovan/settings/SettingsEnvironment.h"
#include "Dovan/views/DovanSettingsForm.h"

namespace dovan {

class DeepPaneView : public DovanSettingsForm {
    Q_OBJECT

public:
    explicit DeepPaneView(const SettingsEnvironment& environment);

    /// Puts the focus on Deep Control's dial, for a view that sent the user here to set it up.
    void focusDeepControl();

private:
    static quillox::Items rows(const SettingsEnvironment& environment);
};

} // namespace dovan
