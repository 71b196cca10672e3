// The Deep pane: the features that stand in for the user.
#pragma once

#include "Dovan/settings/SettingsEnvironment.h"
#include "Dovan/views/DovanSettingsForm.h"

namespace dovan {

class DeepPaneView : public DovanSettingsForm {
    Q_OBJECT

public:
    explicit DeepPaneView(const SettingsEnvironment& environment);

private:
    static quillox::Items rows(const SettingsEnvironment& environment);
};

} // namespace dovan
