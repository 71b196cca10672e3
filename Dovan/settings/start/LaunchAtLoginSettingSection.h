// The check box that makes Dovan start when the user signs in.
#pragma once

#include "Dovan/settings/SettingToggle.h"
#include "Platform/desktop/LoginItem.h"

namespace dovan {

/// The login item is the authority: the preference is corrected whenever the item is read.
class LaunchAtLoginSettingSection : public SettingToggle {
    Q_OBJECT

public:
    LaunchAtLoginSettingSection(AppState& appState, platform::LoginItem loginItem);

protected:
    bool event(QEvent* event) override;

private:
    void syncFromSystem();

    AppState& m_appState;
    platform::LoginItem m_loginItem;
};

} // namespace dovan
