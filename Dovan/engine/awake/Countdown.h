// Counts a duration down second by second, on a clock that goes on while the machine is suspended.
#pragma once

#include "Platform/time/Clock.h"

namespace dovan {

/// "04:59" below an hour, "01:00:00" from an hour up.
QString formatRemainingTime(std::chrono::seconds remaining);

class Countdown {
public:
    /// `onTick` first runs from the event loop with the whole duration, and last with zero. It may destroy this.
    Countdown(platform::Clock& clock, std::chrono::seconds duration, std::function<void(std::chrono::seconds)> onTick);

    std::chrono::seconds duration() const { return m_duration; }

private:
    void tick();

    platform::Clock& m_clock;
    // Start and duration are kept apart because their sum, the deadline, may not fit.
    platform::Duration m_start;
    std::chrono::seconds m_duration;
    std::function<void(std::chrono::seconds)> m_onTick;
    platform::Timer m_timer;
};

} // namespace dovan
