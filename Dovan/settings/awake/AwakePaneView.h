// The Awake pane: when, how and for how long the machine is kept awake.
#pragma once

#include "Dovan/settings/SettingsEnvironment.h"
#include "Dovan/views/DovanSettingsForm.h"

namespace dovan {

class AwakePaneView : public DovanSettingsForm {
    Q_OBJECT

public:
    explicit AwakePaneView(const SettingsEnvironment& environment);

private:
    static quillox::Items rows(const SettingsEnvironment& environment);
};

} // namespace dovan
