// Keeps the machine from sleeping, through every service of the desktop that can see to it.
#pragma once

#include <memory>

namespace platform {

enum class HoldKind { idleSleep, displaySleep, lidSwitch };

/// Holds the machine awake for as long as it lives. A service that starts or restarts meanwhile is asked at once.
class SleepHold {
public:
    virtual ~SleepHold() = default;

    /// Whether some service has granted it.
    virtual bool isGranted() const = 0;
};

class SleepInhibitor {
public:
    virtual ~SleepInhibitor() = default;

    /// logind, the session's power and screensaver services, and the X server.
    static SleepInhibitor& system();

    /// Waits briefly for the answers. A slower answer still counts when it comes.
    [[nodiscard]] virtual std::unique_ptr<SleepHold> hold(HoldKind kind) = 0;
};

} // namespace platform
