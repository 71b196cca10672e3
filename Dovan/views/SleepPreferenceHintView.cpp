/*
 * Refreshes the note's text and visibility together whenever the manager changes.
 */
#include "Dovan/views/SleepPreferenceHintView.h"

#include "Dovan/views/Following.h"

using namespace quillox;

namespace dovan {

SleepPreferenceHintView::SleepPreferenceHintView(const DeepAwakeManager& deepAwake)
    : Label({}, "info.circle", TextStyle::footnote, Color::secondary)
{
    setObjectName("DovanSleepPreferenceHint");
    follow(deepAwake, this, [this, &deepAwake] {
        const auto hint = deepAwake.sleepPreferenceHint();
        setText(hint ? DeepAwakeManager::message(*hint) : QString());
        // At construction there is no parent yet, so an existing hint is left to appear along with
        // its parent.
        setShown(this, hint.has_value());
    });
}

} // namespace dovan
