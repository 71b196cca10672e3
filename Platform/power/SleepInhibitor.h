// Keeps the machine from sleeping, through every service of the desktop that can see to it.
#pragma once

#include <functional>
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

    /// Waits briefly for the answers. A slower answer still counts when it comes. `onGrantChanged` is told, later,
    /// whenever the hold comes to be granted or stops being so: a service may answer late, leave, come back, or drop
    /// the hold and be asked again.
    [[nodiscard]] virtual std::unique_ptr<SleepHold> hold(HoldKind kind, std::function<void()> onGrantChanged) = 0;
};

} // namespace platform
