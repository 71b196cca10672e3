// What dragging and swiping do to the cover flow's selection and position.
#pragma once

#include <QPointF>

#include <optional>

namespace dovan {

/// Translations are in cover spacings, positive to the right.
class CoverFlowInteraction {
public:
    explicit CoverFlowInteraction(int count)
        : m_count(count)
    {
    }

    int selectedIndex() const { return m_selectedIndex; }
    /// The fractional index of the cover in the middle. It resists beyond either end.
    qreal position() const;
    /// While this holds the covers follow the hand exactly; otherwise they are animated to position().
    bool isInteracting() const { return m_dragOrigin.has_value(); }
    bool isWheelInteraction() const { return m_isWheelInteraction; }

    /// From outside. It ends a swipe, whose remainder is then ignored; a drag goes on.
    void select(int index);

    void dragChanged(QPointF translation);
    /// Settles at most one cover away from where the drag began.
    void dragEnded(qreal predictedTranslation);
    void wheelChanged(qreal delta);
    void wheelEnded();
    /// Comes to rest on the selection that had been reached.
    void abandon();

private:
    void updateTranslation(qreal translation);
    void settle(qreal translation);
    void interruptWheel();
    void resetInteraction();

    int m_count;
    int m_selectedIndex = 0;
    qreal m_translation = 0;
    std::optional<int> m_dragOrigin;
    bool m_isPointerDragging = false;
    bool m_isWheelInteraction = false;
    bool m_ignoresWheelUntilEnd = false;
};

} // namespace dovan
