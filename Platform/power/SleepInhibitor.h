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
    /// Whether it is too soon to call it refused: none has granted it yet, but some service has not answered and has
    /// not been waited for long. Afterwards the hold is what the services that answered make it.
    virtual bool isAwaitingAnswers() const = 0;
};

class SleepInhibitor {
public:
    virtual ~SleepInhibitor() = default;

    /// logind, the session's power and screensaver services, and the X server.
    static SleepInhibitor& system();

    /// Asks every service and returns at once: the answers come later, however late, and a cookie that comes after
    /// the hold has ended is handed back. `onChange` is told from the event loop, so it may end the hold, whenever
    /// either of the hold's answers changes: a service may answer, leave, come back, or drop the hold and be asked
    /// again.
    [[nodiscard]] virtual std::unique_ptr<SleepHold> hold(HoldKind kind, std::function<void()> onChange) = 0;
};

} // namespace platform
