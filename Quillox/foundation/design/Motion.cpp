/*
 * Moves a number towards its target, with the animation timer driving each step. A move stores its
 * starting offset from the target, and each tick computes the value afresh from the elapsed time,
 * so errors do not build up. The animation has no duration of its own and runs until arrive()
 * stops it. Jumps, finished moves and moves that may not be animated all end there.
 */
#include "Quillox/foundation/design/Motion.h"

#include "Quillox/foundation/design/Theme.h"

#include <QWidget>

#include <cmath>
#include <numbers>
#include <utility>

namespace quillox {

Spring::State Spring::after(State start, qreal seconds) const
{
    // Just short of critical damping, one formula serves every spring.
    const qreal damping = std::clamp(dampingFraction, 0.05, 0.9999);
    const qreal natural = 2 * std::numbers::pi / std::max(response, 0.01);
    const qreal decay = damping * natural;
    const qreal frequency = natural * std::sqrt(1 - damping * damping);
    // Chosen so that zero seconds gives back the start: the offset is unchanged, and frequency *
    // swing - decay * offset is the starting velocity.
    const qreal swing = (start.velocity + decay * start.offset) / frequency;
    const qreal envelope = std::exp(-decay * seconds);
    const qreal cosine = std::cos(frequency * seconds);
    const qreal sine = std::sin(frequency * seconds);
    const qreal offset = envelope * (start.offset * cosine + swing * sine);
    return {offset, envelope * frequency * (swing * cosine - start.offset * sine) - decay * offset};
}

AnimatedValue::AnimatedValue(QWidget* owner, qreal value, std::function<void(qreal)> onChange)
    : m_owner(owner)
    , m_onChange(std::move(onChange))
    , m_value(value)
    , m_target(value)
{
}

void AnimatedValue::jumpTo(qreal value)
{
    // Dropped first, or arrive() would call it for a move that was cut short.
    m_onArrival = {};
    m_target = value;
    arrive();
}

void AnimatedValue::animateTo(qreal target, Motion motion, std::function<void()> onArrival)
{
    m_onArrival = std::move(onArrival);
    // A move already under way to this target goes on undisturbed, with its old motion but the new
    // callback.
    if (isMoving() && target == m_target)
        return;
    stop();
    m_target = target;
    m_motion = motion;
    // Going from 3 to 10 starts at offset -7, which the steps shrink to 0.
    m_start = {m_value - target, m_velocity};
    if (m_value == target || !m_owner->isVisible() || Theme::shared().reducesMotion())
        arrive();
    else
        start();
}

void AnimatedValue::updateCurrentTime(int milliseconds)
{
    if (const auto* ease = std::get_if<Ease>(&m_motion)) {
        // This also catches a duration of zero before it is divided by.
        if (milliseconds >= ease->duration.count())
            return arrive();
        const qreal progress = QEasingCurve(ease->curve).valueForProgress(qreal(milliseconds) / ease->duration.count());
        m_velocity = 0;
        return show(m_target + m_start.offset * (1 - progress));
    }
    const Spring& spring = std::get<Spring>(m_motion);
    const auto [offset, velocity] = spring.after(m_start, milliseconds / 1000.0);
    // Speed counts as well as distance, or a spring racing through its target would be taken for
    // one at rest. Response / 6 is close to response / 2π, which turns a speed into a comparable
    // distance.
    const auto energy = [&](qreal distance, qreal speed) { return std::hypot(distance, speed * spring.response / 6); };
    constexpr qreal restingShare = 0.002;
    if (energy(offset, velocity) <= restingShare * energy(m_start.offset, m_start.velocity))
        return arrive();
    m_velocity = velocity;
    show(m_target + offset);
}

void AnimatedValue::show(qreal value)
{
    m_value = value;
    if (m_onChange)
        m_onChange(value);
    else
        m_owner->update();
}

void AnimatedValue::arrive()
{
    stop();
    m_velocity = 0;
    // Taken out before it is called, so that a callback which starts another move can set a new
    // one without losing it.
    const auto onArrival = std::exchange(m_onArrival, {});
    show(m_target);
    if (onArrival)
        onArrival();
}

} // namespace quillox
