// Lengths of time that a host may set to any number, infinity included, and their way into a timer.
#pragma once

#include "Platform/time/Clock.h"

#include <algorithm>
#include <chrono>

namespace quillox {

using Seconds = std::chrono::duration<double>;

/// Over five centuries: the most whole seconds whose nanoseconds still fit 64 bits.
inline constexpr Seconds longestDelay{18'446'744'073.0};

/// Saturates, since converting a huge or infinite number to an integer would overflow. Takes no NaN.
inline platform::Duration timerDelay(Seconds seconds)
{
    return std::chrono::duration_cast<platform::Duration>(std::clamp(seconds, Seconds::zero(), longestDelay));
}

} // namespace quillox
