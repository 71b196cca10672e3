/*
 * Draws a turning arc and a filled bar. The spinner's animation repaints it as the angle changes
 * and is started and stopped by the show and hide events; the bar keeps its fraction as
 * thousandths in QProgressBar's value and paints from that.
 */
#include "Quillox/foundation/controls/Progress.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Theme.h"

namespace quillox {
namespace {

constexpr int turnMilliseconds = 900;
constexpr int arcDegrees = 100;
constexpr int barHeight = 6;
constexpr int barSteps = 1000;

} // namespace

Spinner::Spinner(int side, const Color& color)
    : m_color(color)
{
    setFixedSize(side, side);
    setAccessibility(this, {.role = QAccessible::Animation});
    m_turn.setStartValue(0);
    m_turn.setEndValue(360);
    m_turn.setDuration(turnMilliseconds);
    m_turn.setLoopCount(-1);
    connect(&m_turn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void Spinner::paintEvent(QPaintEvent*)
{
    constexpr int unitsPerDegree = 16;
    const qreal thickness = std::max(2.0, width() / 10.0);
    // The pen straddles the outline, so the ring gives up one pen's width and a pixel more: a side
    // of 16 has a pen of 2 and a ring of 13.
    const QRectF ring = centeredSquare(rect(), width() - thickness - 1);
    Canvas canvas(this);
    canvas.setPen(QPen(m_color.opacity(0.22).resolved(), thickness));
    canvas.drawEllipse(ring);
    canvas.setPen(QPen(m_color.resolved(), thickness, Qt::SolidLine, Qt::RoundCap));
    // Qt measures angles counterclockwise, so the negative start turns the arc clockwise: 90
    // degrees becomes -1440.
    canvas.drawArc(ring, -m_turn.currentValue().toInt() * unitsPerDegree, arcDegrees * unitsPerDegree);
}

void Spinner::showEvent(QShowEvent*)
{
    // Read only on showing, so a change of the setting takes effect the next time the spinner
    // appears.
    if (!Theme::shared().reducesMotion())
        m_turn.start();
}

void Spinner::hideEvent(QHideEvent*)
{
    m_turn.stop();
}

ProgressBar::ProgressBar(qreal fraction, const Color& tint)
    : m_tint(tint)
{
    setRange(0, barSteps);
    setFixedHeight(barHeight);
    setFraction(fraction);
}

void ProgressBar::setFraction(qreal fraction)
{
    // 0.25 is stored as 250, and 1.7 is held to 1000.
    setValue(qRound(qBound(0.0, fraction, 1.0) * barSteps));
    update();
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    Canvas canvas(this);
    Surface{.fill = Color::quaternary, .radius = Surface::capsule}.paint(canvas, rect());
    if (value() > 0) {
        // At least as long as it is high, to keep its ends round: 10 of 1000 on a width of 200
        // would be 2, and is drawn as 6.
        const qreal length = std::max<qreal>(height(), qreal(width()) * value() / barSteps);
        Surface{.fill = m_tint, .radius = Surface::capsule}.paint(canvas, QRectF(0, 0, length, height()));
    }
}

} // namespace quillox
