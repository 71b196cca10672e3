/*
 * Turns a slider into a minus and a plus half. A mouse press and the slider's own keys both arrive
 * at actionTriggered, where the constructor's handler commits the new value and sends stepped().
 * The press also starts the slider's repeat action and the release stops it, and paintEvent()
 * reads that same action to highlight the held half.
 */
#include "Quillox/foundation/controls/Stepper.h"

#include "Quillox/foundation/design/Icon.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Typography.h"

#include <QMouseEvent>

namespace quillox {
namespace {

constexpr int halfWidth = 32;
constexpr int symbolSide = 12;
constexpr int dividerInset = 7;
constexpr int repeatDelay = 450;
constexpr int repeatInterval = 110;

} // namespace

Stepper::Stepper(int minimum, int maximum, int value)
    : QSlider(Qt::Horizontal)
{
    setRange(minimum, maximum);
    setValue(value);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    appTypography(this, TextStyle::body);
    // Qt sends this signal once the slider position has moved but before the value follows. With a
    // maximum of 10, a step from 9 finds position 10, commits it and reports 10; another step
    // finds both at 10 and reports nothing.
    connect(this, &QSlider::actionTriggered, this, [this] {
        if (sliderPosition() == this->value())
            return;
        setValue(sliderPosition());
        emit stepped(this->value());
    });
}

QSize Stepper::sizeHint() const
{
    return {2 * halfWidth, controlHeight(fontMetrics())};
}

void Stepper::paintEvent(QPaintEvent*)
{
    Canvas canvas(this);
    Surface{.fill = Color::fill.opacity(1.2), .radius = controlRadius + 1}.paint(canvas, rect());
    canvas.fillRect(width() / 2, dividerInset, 1, height() - 2 * dividerInset, Color::quaternary.resolved());
    // At the end of the range a half is dimmed and loses its highlight, even while it is still
    // held.
    const auto paintHalf = [&](SliderAction action, const Icon& symbol, bool isAvailable) {
        if (isAvailable && repeatAction() == action)
            Surface{.fill = Color::quaternary, .radius = controlRadius - 1}.paint(canvas,
                                                                                  half(action).adjusted(2, 2, -2, -2));
        symbol.paint(canvas, centeredSquare(half(action), symbolSide), Color::primary.opacity(isAvailable ? 1 : 0.28));
    };
    paintHalf(SliderSingleStepSub, "minus", value() > minimum());
    paintHalf(SliderSingleStepAdd, "plus", value() < maximum());
    paintFocusRing(canvas, *this, rect(), controlRadius + 1);
}

void Stepper::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return event->ignore();
    // The point exactly in the middle lies in both halves and counts as plus.
    const auto action =
        half(SliderSingleStepAdd).contains(event->position()) ? SliderSingleStepAdd : SliderSingleStepSub;
    // The repeat timer gives only the later steps, and triggerAction() below gives the first. Held
    // for 700 ms, the steps come at 0, 450, 560 and 670 ms.
    setRepeatAction(action, repeatDelay, repeatInterval);
    update();
    triggerAction(action);
}

void Stepper::mouseReleaseEvent(QMouseEvent*)
{
    setRepeatAction(SliderNoAction);
    update();
}

void Stepper::wheelEvent(QWheelEvent* event)
{
    // Scrolling past a stepper must not change a setting.
    event->ignore();
}

QRectF Stepper::half(SliderAction action) const
{
    const qreal middle = width() / 2.0;
    return {action == SliderSingleStepAdd ? middle : 0, 0, middle, qreal(height())};
}

} // namespace quillox
