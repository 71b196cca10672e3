// A check box for one switch of the AppState.
#pragma once

#include "Dovan/engine/settings/AppState.h"
#include "Quillox/foundation/controls/Toggle.h"

namespace dovan {

/// It shows what is stored, whoever changed it, so a change that the engine refuses springs back.
class SettingToggle : public quillox::Toggle {
public:
    struct Binding {
        bool (AppState::*get)() const;
        void (AppState::*set)(bool);
    };

    SettingToggle(AppState& appState, Binding binding, const QString& title, const QString& hint);
};

} // namespace dovan
