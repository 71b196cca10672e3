// The engine's parts, made once and wired to each other.
#pragma once

#include "Dovan/engine/awake/DeepAwakeManager.h"
#include "Dovan/engine/awake/DovanChargerAutomation.h"
#include "Dovan/engine/routes/DovanActionManager.h"

namespace dovan {

/// Making it starts nothing: the shell registers the defaults and starts the parts, in its order.
struct DovanEngine {
    explicit DovanEngine(EngineServices engineServices)
        : services(std::move(engineServices))
    {
    }

    const EngineServices services;
    PreferencesManager preferences{services.defaults};
    LocalNotificationManager notifications{services.notifier};
    DovanActionManager actions;
    DeepAwakeManager deepAwake{services, preferences};
    DovanAwakeController awake{services, preferences, notifications};
    DovanChargerAutomation charger{services, awake};
};

} // namespace dovan
