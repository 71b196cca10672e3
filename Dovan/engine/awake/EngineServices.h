// What the engine needs of the machine and of the process. Tests hand in fakes.
#pragma once

#include "DovanDirectControls/DovanControlSharedState.h"
#include "Platform/events/NotificationCenter.h"
#include "Platform/input/UserInput.h"
#include "Platform/notifications/Notifier.h"
#include "Platform/power/PowerSource.h"
#include "Platform/power/SleepInhibitor.h"
#include "Platform/preferences/PreferenceStore.h"
#include "Platform/time/Clock.h"

namespace dovan {

struct EngineServices {
    platform::Clock& clock;
    platform::PreferenceStore& defaults;
    platform::NotificationCenter& center;
    DovanControlSharedState& controls;
    platform::SleepInhibitor& inhibitor;
    platform::PowerSource& power;
    platform::UserInput& input;
    platform::Notifier& notifier;
    std::function<bool()> isScreenLocked;
};

} // namespace dovan
