#include "Dovan/settings/start/GlobalShortcutSettingSection.h"

#include "Dovan/engine/settings/SettingKeys.h"
#include "Dovan/settings/start/DovanShortcutRecorderView.h"
#include "Dovan/settings/start/ShortcutRules.h"
#include "Dovan/views/Following.h"
#include "Platform/input/GlobalShortcut.h"
#include "Platform/input/ShortcutBinder.h"

using namespace quillox;

namespace dovan {

GlobalShortcutSettingSection::GlobalShortcutSettingSection(platform::PreferenceStore& preferences)
    : DovanSettingsRow(tr("Toggle Dovan"), Align::firstBaseline)
{
    auto* recorder = new DovanShortcutRecorderView(tr("Toggle Dovan"));
    auto* refusal = new Text({}, settingsHelp, Color::red);
    setContent({recorder, refusal, new DovanSettingsHelp(tr("Toggles Dovan on or off."))});
    refusal->hide();

    follow(preferences, this, [recorder, &preferences] {
        recorder->setChord(platform::storedChord(preferences, keys::toggleDovanShortcut));
    });
    connect(recorder, &DovanShortcutRecorderView::chosen, this, [&preferences](std::optional<QKeyCombination> chord) {
        platform::storeChord(preferences, keys::toggleDovanShortcut, chord);
    });
    connect(recorder, &DovanShortcutRecorderView::refusalChanged, refusal, &Text::setTextOrHide);
    // Said before a chord is typed, since none could be held here.
    if (!platform::GlobalShortcut::isSupported())
        refusal->setTextOrHide(unsupportedShortcutRefusal());
}

} // namespace dovan
