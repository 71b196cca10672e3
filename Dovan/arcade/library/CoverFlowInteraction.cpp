/*
 * Turns drags, wheel swipes and outside choices into a selected index and a fractional position. A
 * gesture keeps the index it began at and its translation; position() is derived from both, and
 * the selection follows by rounding. Settling clears them, so the position falls back to the
 * selected index. The clamps need at least one cover.
 */
#include "Dovan/arcade/library/CoverFlowInteraction.h"

#include <algorithm>
#include <cmath>

namespace dovan {
namespace {

constexpr qreal overscrollResistance = 0.22;
/// How far a gesture has to carry to reach the next cover.
constexpr qreal stepThreshold = 0.25;

} // namespace

qreal CoverFlowInteraction::position() const
{
    // Moving right leads to lower indices. At index 0 a translation of 1 gives free -1, within 0
    // and a position of -0.22.
    const qreal free = m_dragOrigin.value_or(m_selectedIndex) - m_translation;
    const qreal within = std::clamp<qreal>(free, 0, m_count - 1);
    return within + (free - within) * overscrollResistance;
}

void CoverFlowInteraction::select(int index)
{
    interruptWheel();
    m_selectedIndex = std::clamp(index, 0, m_count - 1);
}

void CoverFlowInteraction::dragChanged(QPointF translation)
{
    m_isPointerDragging = true;
    // Only the start has to be more horizontal than vertical; once there is an origin, the
    // direction no longer matters.
    if (!m_dragOrigin && std::abs(translation.y()) >= std::abs(translation.x()))
        return;
    interruptWheel();
    updateTranslation(translation.x());
}

void CoverFlowInteraction::dragEnded(qreal predictedTranslation)
{
    m_isPointerDragging = false;
    settle(predictedTranslation);
}

void CoverFlowInteraction::wheelChanged(qreal delta)
{
    if (m_isPointerDragging || m_ignoresWheelUntilEnd)
        return;
    m_isWheelInteraction = true;
    updateTranslation(m_translation + delta);
}

void CoverFlowInteraction::wheelEnded()
{
    m_ignoresWheelUntilEnd = false;
    if (m_isWheelInteraction)
        settle(m_translation);
}

void CoverFlowInteraction::abandon()
{
    resetInteraction();
    m_isPointerDragging = false;
    m_ignoresWheelUntilEnd = false;
}

void CoverFlowInteraction::updateTranslation(qreal translation)
{
    // The origin stays put while the selection changes, or later translations would be counted
    // twice.
    m_dragOrigin = m_dragOrigin.value_or(m_selectedIndex);
    m_translation = translation;
    m_selectedIndex = std::clamp(qRound(position()), 0, m_count - 1);
}

void CoverFlowInteraction::settle(qreal translation)
{
    if (!m_dragOrigin)
        return;
    // -0.3 steps to the next cover, 0.3 to the one before, and 0.1 returns to the origin.
    const int step = int(translation <= -stepThreshold) - int(translation >= stepThreshold);
    m_selectedIndex = std::clamp(*m_dragOrigin + step, 0, m_count - 1);
    resetInteraction();
}

void CoverFlowInteraction::interruptWheel()
{
    if (!m_isWheelInteraction)
        return;
    // Further changes of the same swipe are dropped until wheelEnded() clears this.
    m_ignoresWheelUntilEnd = true;
    resetInteraction();
}

void CoverFlowInteraction::resetInteraction()
{
    m_translation = 0;
    m_dragOrigin.reset();
    m_isWheelInteraction = false;
}

} // namespace dovan
