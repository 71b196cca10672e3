// The settings window's background: the window colour, the Dovan mark faint and soft, and an accent wash.
#pragma once

#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Quillox/settings/backdrop/AppDecorativeBackdrop.h"

namespace dovan {

class DovanSettingsBackdrop : public quillox::AppDecorativeBackdrop {
public:
    explicit DovanSettingsBackdrop(const DovanSettingsDesignTokens& tokens = settingsTokens);
};

} // namespace dovan
