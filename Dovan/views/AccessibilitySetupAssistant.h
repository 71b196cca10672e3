// How the permission assistant is set up for the desktop's accessibility settings, wherever Dovan needs that access.
#pragma once

#include "Quillox/settings/permission/MacPermissionSetupAssistant.h"

namespace platform {
class PreferenceStore;
}

namespace dovan {

/// Deep Control and Deep Unlock show the same compact panel, in the user's font, which closes 6 seconds after the
/// settings window has gone.
quillox::MacPermissionSetupAssistantConfiguration
makeAccessibilitySetupAssistantConfiguration(const platform::PreferenceStore& preferences);

} // namespace dovan
