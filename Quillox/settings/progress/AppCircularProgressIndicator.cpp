/*
 * Draws a ring that shows either a known share of a task or an arc of set length that turns while
 * the extent is unknown. Progress is cleaned in the context, and a real change goes through
 * showContext, which updates the accessible value, rebuilds the centre and sends the arc towards
 * its new length. The turning has its own animation, which updateIndeterminateRotation starts or
 * stops by visibility, progress and the reduced motion setting. Painting only reads the state that
 * these leave behind.
 */
#include "Quillox/settings/progress/AppCircularProgressIndicator.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/settings/Lengths.h"

namespace quillox {
namespace {

using Style = AppCircularProgressIndicatorStyle;

constexpr int percent = 100;
// A floor for one turn, so that a style with a zero or negative duration still gives the animation
// a positive one.
constexpr std::chrono::milliseconds fastestTurn{10};

double cleanFraction(double fraction, double insteadOfNaN)
{
    // NaN needs its own test, because std::clamp would pass it through. Infinities are clamped
    // like other numbers.
    return std::isnan(fraction) ? insteadOfNaN : std::clamp(fraction, 0.0, 1.0);
}

/// Both in turns, clockwise from the top.
void drawArc(QPainter& painter, const QRectF& circle, qreal start, qreal length)
{
    // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock. A start of
    // 0 therefore becomes a quarter turn, 1440, which is the top, and a length of 0.5 becomes a
    // span of -2880, which runs clockwise.
    constexpr qreal fullTurn = 360 * 16;
    if (length > 0)
        painter.drawArc(circle, qRound((0.25 - start) * fullTurn), qRound(-length * fullTurn));
}

} // namespace

AppCircularProgressIndicatorContext::AppCircularProgressIndicatorContext(std::optional<double> progress,
                                                                         const Style& style)
    : progress(progress ? std::optional(cleanFraction(*progress, 0)) : std::nullopt)
    , style(style)
{
}

std::optional<int> AppCircularProgressIndicatorContext::percentComplete() const
{
    // Rounds to the nearest whole number, so 0.996 already reads as 100 while the arc is not quite
    // closed.
    return progress ? std::optional(int(std::lround(*progress * percent))) : std::nullopt;
}

AppCircularProgressDefaultCenter::AppCircularProgressDefaultCenter(const AppCircularProgressIndicatorContext& context,
                                                                   const QString& systemImage, const Color& color)
{
    const auto percentage = context.percentComplete();
    // clang-format off
    Column{layoutLength(context.style.centerSpacing), {
        new IconView(systemImage, layoutLength(context.style.symbolSize), color),
        percentage ? new Text(QString::number(*percentage) + '%', TextStyle::caption.bold()) : nullptr,
    }}.centered().attachTo(this);
    // clang-format on
}

AppCircularProgressIndicator::AppCircularProgressIndicator(std::optional<double> progress, const Color& progressColor,
                                                           const Color& trackColor, const Style& style,
                                                           const QString& accessibilityLabel,
                                                           CenterBuilder centerContent)
    : m_context(progress, style)
    , m_progressColor(progressColor)
    , m_trackColor(trackColor)
    , m_centerContent(std::move(centerContent))
{
    // Half of the stroke lies outside the circle, so a diameter of 96 and a line of 10 need a side
    // of 106. A diameter that is zero, negative or NaN gives a side of 0.
    const int side = style.diameter > 0 ? layoutLength(style.diameter + cleanLength(style.lineWidth)) : 0;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(side, side);
    setAccessibleName(accessibilityLabel);

    m_turn.setStartValue(0.0);
    m_turn.setEndValue(1.0);
    m_turn.setDuration(int(std::max(style.indeterminateRotationDuration, fastestTurn).count()));
    // Repeats until it is stopped, which is why hiding the ring has to stop it.
    m_turn.setLoopCount(-1);
    connect(&m_turn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    // The theme can switch reduced motion while the ring is on screen. The repaint at the end of
    // that method also resolves the colours anew.
    connect(&Theme::shared(), &Theme::changed, this, &AppCircularProgressIndicator::updateIndeterminateRotation);
    // The ring is not visible yet, so this cannot start the turn; showEvent does.
    showContext();
}

AppCircularProgressIndicator::AppCircularProgressIndicator(std::optional<double> progress, const QString& systemImage,
                                                           const Color& tint, const Color& trackColor,
                                                           const Style& style, const QString& accessibilityLabel)
    : AppCircularProgressIndicator(progress, tint, trackColor, style, accessibilityLabel,
                                   [systemImage, tint](const AppCircularProgressIndicatorContext& context) {
                                       return new AppCircularProgressDefaultCenter(context, systemImage, tint);
                                   })
{
}

void AppCircularProgressIndicator::setProgress(std::optional<double> progress)
{
    const AppCircularProgressIndicatorContext context(progress, m_context.style);
    // Compares cleaned values, so going from 1.0 to 1.5 does not rebuild the centre. The exchange
    // stores the new context first, because showContext reads it from the member.
    if (std::exchange(m_context, context).progress != context.progress)
        showContext();
}

void AppCircularProgressIndicator::paintEvent(QPaintEvent*)
{
    const Style& style = m_context.style;
    const qreal lineWidth = cleanLength(style.lineWidth);
    // A pen of no width would still draw a hairline.
    if (lineWidth == 0)
        return;

    const QRectF circle = centeredSquare(rect(), style.diameter);
    Canvas canvas(this);
    canvas.setPen(QPen(m_trackColor.resolved(), lineWidth));
    canvas.drawEllipse(circle);
    canvas.setPen(QPen(m_progressColor.resolved(), lineWidth, Qt::SolidLine, Qt::RoundCap));
    if (m_context.progress) {
        drawArc(canvas, circle, 0, m_arcLength.value());
    } else {
        // The turn's value is the arc's start, so each loop takes it once around; while stopped,
        // the arc rests at the top. A share that is NaN falls back to the standard one.
        drawArc(canvas, circle, rotatesIndeterminateArc() ? m_turn.currentValue().toReal() : 0,
                cleanFraction(style.indeterminateArcLength, Style::standard().indeterminateArcLength));
    }
}

void AppCircularProgressIndicator::showEvent(QShowEvent*)
{
    updateIndeterminateRotation();
}

void AppCircularProgressIndicator::hideEvent(QHideEvent*)
{
    // Stopped directly, because Qt also sends this event when the window is minimised, and
    // isVisible can still be true then.
    m_turn.stop();
}

void AppCircularProgressIndicator::showContext()
{
    // What a screen reader hears. An empty range means that the extent is unknown.
    setRange(0, m_context.progress ? percent : 0);
    setValue(m_context.percentComplete().value_or(0));

    // The centre is made anew for each change of progress, so it need not follow changes itself.
    // The builder may be empty or return null.
    QWidget* center = m_centerContent ? m_centerContent(m_context) : nullptr;
    Layers{{center ? decorative(center) : nullptr}}.attachTo(this);
    // An unknown extent sends the length back to 0, so that a later known value does not start
    // from an outdated arc.
    m_arcLength.animateTo(m_context.progress.value_or(0), Ease{m_context.style.determinateAnimationDuration});
    updateIndeterminateRotation();
}

void AppCircularProgressIndicator::updateIndeterminateRotation()
{
    // Starting an animation that already runs has no effect, so repeated calls do not make the arc
    // jump.
    if (isVisible() && !m_context.progress && !Theme::shared().reducesMotion())
        m_turn.start();
    else
        m_turn.stop();
    // A stopped turn reports no more values, so the repaint is asked for here.
    update();
}

} // namespace quillox
