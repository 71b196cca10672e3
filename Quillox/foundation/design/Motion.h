// Numbers that move to their target on a spring or along a curve, and jump there when motion is reduced.
#pragma once

#include <QAbstractAnimation>
#include <QEasingCurve>

#include <chrono>
#include <functional>
#include <variant>

class QWidget;

namespace quillox {

struct Spring {
    /// The period of the undamped swing, in seconds.
    qreal response = 0.3;
    /// 1 comes to rest without overshooting; less bounces.
    qreal dampingFraction = 0.86;

    struct State {
        qreal offset = 0;
        /// Per second.
        qreal velocity = 0;
    };

    /// Where something released in `start` is after that long. Offsets are from the resting point.
    State after(State start, qreal seconds) const;
};

struct Ease {
    std::chrono::milliseconds duration{200};
    QEasingCurve::Type curve = QEasingCurve::InOutQuad;
};

using Motion = std::variant<Spring, Ease>;

/// Keep one as a member of the widget that shows it. It runs a timer only while it moves.
class AnimatedValue : private QAbstractAnimation {
public:
    /// `onChange` is called with each new value; without one the owner is repainted.
    explicit AnimatedValue(QWidget* owner, qreal value = 0, std::function<void(qreal)> onChange = {});

    qreal value() const { return m_value; }
    qreal target() const { return m_target; }
    bool isMoving() const { return state() == Running; }

    void jumpTo(qreal value);
    /// Jumps when the owner is not visible. A spring keeps the speed that the value has. `onArrival` is dropped when
    /// another move cuts this one short, and must not delete the owner other than with deleteLater().
    void animateTo(qreal target, Motion motion = Spring{}, std::function<void()> onArrival = {});

private:
    int duration() const override { return -1; }
    void updateCurrentTime(int milliseconds) override;
    void show(qreal value);
    void arrive();

    QWidget* m_owner;
    std::function<void(qreal)> m_onChange;
    std::function<void()> m_onArrival;
    Motion m_motion;
    Spring::State m_start;
    qreal m_value;
    qreal m_target;
    qreal m_velocity = 0;
};

} // namespace quillox
