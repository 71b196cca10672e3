#include "Dovan/settings/SettingToggle.h"

#include "Dovan/views/Following.h"
#include "Quillox/foundation/controls/Accessibility.h"

namespace dovan {

SettingToggle::SettingToggle(AppState& appState, Binding binding, const QString& title, const QString& hint)
    : Toggle(title)
{
    quillox::setAccessibility(this, {.label = title, .hint = hint});
    follow(appState, this, [this, &appState, binding] { setChecked((appState.*binding.get)()); });
    connect(this, &Toggle::clicked, &appState, binding.set);
}

} // namespace dovan
