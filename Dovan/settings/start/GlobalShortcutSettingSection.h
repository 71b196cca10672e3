// The row in which the user records the shortcut that toggles Dovan from anywhere.
#pragma once

#include "Dovan/views/DovanSettingsForm.h"
#include "Platform/preferences/PreferenceStore.h"

namespace dovan {

/// It only stores the chord; the shell's binder follows the same preference.
class GlobalShortcutSettingSection : public DovanSettingsRow {
    Q_OBJECT

public:
    explicit GlobalShortcutSettingSection(platform::PreferenceStore& preferences);
};

} // namespace dovan
