// The game controllers that are plugged in, read on demand.
#pragma once

#include "Platform/loading/Module.h"

#include <vector>

namespace platform {

struct GamepadReading {
    /// From -1 to 1, positive to the right and upwards.
    struct Direction {
        float x = 0;
        float y = 0;
    };

    Direction leftThumbstick;
    Direction dpad;
    bool buttonA = false;
    bool buttonB = false;
    bool buttonMenu = false;
    bool buttonOptions = false;
};

/// Finding and opening devices can block, so keep every instance on one thread other than the main one.
class Gamepads {
public:
    virtual ~Gamepads() = default;

    /// Through SDL. Null when that cannot be loaded.
    static std::unique_ptr<Gamepads> system() { return loadModule<Gamepads>("gamepads"); }

    /// One reading for each controller that is connected now.
    virtual std::vector<GamepadReading> read() = 0;
};

} // namespace platform
