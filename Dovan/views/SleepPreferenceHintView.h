// The passing note that Deep Control and "Allow display sleep" have switched each other off.
#pragma once

#include "Dovan/engine/awake/DeepAwakeManager.h"
#include "Quillox/foundation/controls/Label.h"

namespace dovan {

/// Hidden while there is no hint.
class SleepPreferenceHintView : public quillox::Label {
public:
    explicit SleepPreferenceHintView(const DeepAwakeManager& deepAwake);
};

} // namespace dovan
