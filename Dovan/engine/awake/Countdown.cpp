/*
 * Reports the whole seconds left of a duration, measuring from its start at each tick instead of
 * counting ticks.
 */
#include "Dovan/engine/awake/Countdown.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace dovan {

QString formatRemainingTime(std::chrono::seconds remaining)
{
    const std::chrono::hh_mm_ss time(remaining);
    const auto padded = [](auto part) { return QString::number(part.count()).rightJustified(2, '0'); };
    const QString belowAnHour = padded(time.minutes()) + ':' + padded(time.seconds());
    return time.hours() > 0h ? padded(time.hours()) + ':' + belowAnHour : belowAnHour;
}

Countdown::Countdown(platform::Clock& clock, std::chrono::seconds duration,
                     std::function<void(std::chrono::seconds)> onTick)
    : m_clock(clock)
    , m_start(clock.sinceBoot())
    , m_duration(duration)
    , m_onTick(std::move(onTick))
    , m_timer(clock.after(0ms, [this] { tick(); }))
{
}

void Countdown::tick()
{
    const auto elapsed = m_clock.sinceBoot() - m_start;
    const auto remaining = std::max(m_duration - std::chrono::floor<std::chrono::seconds>(elapsed), 0s);
    // Aims at the next full second, so delays do not add up: 2.3 s into a 10 s countdown it
    // reports 8 s and ticks again in 0.7 s.
    if (remaining > 0s)
        m_timer = m_clock.after(1s - elapsed % 1s, [this] { tick(); });
    // A copy, because the callback may destroy this countdown and m_onTick with it while it runs.
    const auto report = m_onTick;
    report(remaining);
}

} // namespace dovan
