// The Start pane: how Dovan is started, reached and kept up to date.
#pragma once

#include "Dovan/settings/SettingsEnvironment.h"
#include "Dovan/views/DovanSettingsForm.h"

namespace dovan {

class StartPaneView : public DovanSettingsForm {
    Q_OBJECT

public:
    explicit StartPaneView(const SettingsEnvironment& environment);

private:
    static quillox::Items rows(const SettingsEnvironment& environment);
};

} // namespace dovan
