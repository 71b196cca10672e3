/*
 * Filters the view's events so that a run of sideways scrolling becomes changed() signals closed
 * by ended(). handle() judges each wheel event, and finish() closes the gesture, whether a timer,
 * a vertical scroll, the pointer's leaving or the window's deactivation calls for it.
 * m_isHandlingGesture, set with the first horizontal movement, keeps a repeated finish() silent.
 */
#include "Dovan/arcade/library/DovanArcadeMacCoverWheel.h"

#include <QApplication>

using namespace std::chrono_literals;

namespace dovan {
namespace {

/// After the fingers lift, for momentum to begin.
constexpr auto momentumGrace = 100ms;
/// A wheel reports no end, so its gesture is over once it has been still for this long.
constexpr auto wheelRest = 180ms;

} // namespace

DovanArcadeMacCoverWheel::DovanArcadeMacCoverWheel(QWidget& view, qreal lineDistance, platform::Clock& clock)
    : m_view(view)
    , m_lineDistance(lineDistance)
    , m_clock(clock)
{
    view.installEventFilter(this);
}

bool DovanArcadeMacCoverWheel::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel: event->setAccepted(handle(static_cast<const QWheelEvent&>(*event))); return event->isAccepted();
    // With the flag cleared first, finish() still cancels the timer but emits nothing.
    case QEvent::Hide: m_isHandlingGesture = false; [[fallthrough]];
    case QEvent::Leave:
    case QEvent::WindowDeactivate: finish(); break;
    default: break;
    }
    return false;
}

bool DovanArcadeMacCoverWheel::handle(const QWheelEvent& event)
{
    // A step of 120 at three lines a step is 3 lines, or 60 points if a line is 20; half a step
    // keeps its fraction, 1.5 lines.
    const QPointF lines =
        QPointF(event.angleDelta()) * QApplication::wheelScrollLines() / QWheelEvent::DefaultDeltasPerStep;
    const QPointF delta = event.pixelDelta().isNull() ? lines * m_lineDistance : QPointF(event.pixelDelta());
    const bool isHorizontal = std::abs(delta.y()) < std::abs(delta.x());
    if (!m_view.isActiveWindow() || (!isHorizontal && delta.y() != 0)) {
        finish();
        return false;
    }
    const Qt::ScrollPhase phase = event.phase();
    // What is not horizontal here has not moved at all, such as the end of a phase, and matters
    // only to a gesture under way.
    if (!isHorizontal && (!m_isHandlingGesture || phase == Qt::NoScrollPhase))
        return false;

    m_completion.cancel();
    if (isHorizontal) {
        m_isHandlingGesture = true;
        emit changed(delta.x());
    }
    // An end after momentum is final. An end of the fingers' own phase waits, since a momentum
    // event may follow and cancel the timer above.
    const bool wasCoasting = std::exchange(m_isCoasting, phase == Qt::ScrollMomentum);
    if (phase == Qt::ScrollEnd && wasCoasting)
        finish();
    else if (phase == Qt::ScrollEnd || phase == Qt::NoScrollPhase)
        m_completion = m_clock.after(phase == Qt::ScrollEnd ? momentumGrace : wheelRest, [this] { finish(); });
    return true;
}

void DovanArcadeMacCoverWheel::finish()
{
    m_completion.cancel();
    m_isCoasting = false;
    if (std::exchange(m_isHandlingGesture, false))
        emit ended();
}

} // namespace dovan
