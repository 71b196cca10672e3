// Works out when the next frame is due.
#pragma once

#include <chrono>

namespace dovan {

/// Instants are readings of any one steady clock.
struct ArcadeFramePacer {
    /// 70224 cycles at 4194304 Hz.
    static constexpr std::chrono::nanoseconds defaultFrameDuration{16742706};

    std::chrono::nanoseconds deadline{};

    /// Missed frames are not made up: after a stall the game goes on at its own speed, rather than racing.
    std::chrono::nanoseconds next(std::chrono::nanoseconds frameDuration, std::chrono::nanoseconds now)
    {
        const auto duration = frameDuration.count() > 0 ? frameDuration : defaultFrameDuration;
        deadline = (deadline + duration > now ? deadline : now) + duration;
        return deadline;
    }
};

} // namespace dovan
