/*
 * Draws a pill and reports drags that begin on it or in a taller band around it. While shown, the
 * grabber filters its window's events, and eventFilter hands the mouse events to takesPointer. A
 * left press within reach sets the start point; from then until that button's release, mouse
 * events are consumed and moves become signals. Hiding ends the watch and drops a running drag
 * without a final signal.
 */
#include "Quillox/settings/screens/AppFloatingBottomSheetGrabber.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/settings/Lengths.h"

#include <QMouseEvent>

namespace quillox {
namespace {

constexpr qreal standardWidth = 60;
constexpr qreal standardPillHeight = 3;
constexpr qreal standardOpacity = 0.55;

} // namespace

// Relies on the members being initialised in their declared order, as each height builds on the
// cleaned one before it. The this-> picks the member over the raw argument of the same name.
// Heights of 20, 16 and 10 all become 20.
AppFloatingBottomSheetGrabberStyle::AppFloatingBottomSheetGrabberStyle(qreal width, qreal pillHeight,
                                                                       qreal layoutHeight, qreal interactionHeight,
                                                                       qreal opacity)
    : width(cleanLength(width))
    , pillHeight(cleanLength(pillHeight))
    , layoutHeight(std::max(this->pillHeight, cleanLength(layoutHeight)))
    , interactionHeight(std::max(this->layoutHeight, cleanLength(interactionHeight)))
    , opacity(std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : standardOpacity)
{
}

AppFloatingBottomSheetGrabberStyle AppFloatingBottomSheetGrabberStyle::standard()
{
    constexpr auto tokens = QuilloxDesignTokens::standard;
    return {standardWidth, standardPillHeight, tokens.spacing.large, tokens.size.minimumControlTarget, standardOpacity};
}

AppFloatingBottomSheetGrabber::AppFloatingBottomSheetGrabber(const AppFloatingBottomSheetGrabberStyle& style)
    : m_style(style)
{
    expanding(this);
    setFixedHeight(layoutLength(style.layoutHeight));
    setCursor(Qt::SizeVerCursor);
}

void AppFloatingBottomSheetGrabber::paintEvent(QPaintEvent*)
{
    QRectF pill(0, 0, m_style.width, m_style.pillHeight);
    pill.moveCenter(QRectF(rect()).center());
    Canvas canvas(this);
    Surface{.fill = Color::secondary.opacity(m_style.opacity), .radius = Surface::capsule}.paint(canvas, pill);
}

void AppFloatingBottomSheetGrabber::showEvent(QShowEvent*)
{
    // A widget hears only of presses inside itself, so the window is watched for those around it.
    m_window = window()->windowHandle();
    if (m_window)
        m_window->installEventFilter(this);
}

void AppFloatingBottomSheetGrabber::hideEvent(QHideEvent*)
{
    // The window may be gone by now, and the QPointer is null then.
    if (m_window)
        m_window->removeEventFilter(this);
    m_dragStart.reset();
}

bool AppFloatingBottomSheetGrabber::eventFilter(QObject*, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    return mouse && isEnabled() && takesPointer(*mouse);
}

bool AppFloatingBottomSheetGrabber::takesPointer(const QMouseEvent& event)
{
    const QPoint position = event.globalPosition().toPoint();
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton) {
        // Half of the extra height goes to each side: a row of 16 with an interaction height of 44
        // reacts up to 14 above and below itself.
        const AppFloatingBottomSheetInteractionShape shape{(m_style.interactionHeight - m_style.layoutHeight) / 2};
        const bool isWithinReach = shape.path(rect()).contains(mapFrom(window(), event.position()));
        // A press out of reach also clears the start, so a drag whose release never arrived does
        // not go on.
        m_dragStart = isWithinReach ? std::optional(position) : std::nullopt;
    }
    if (!m_dragStart)
        return false;

    // Measured in screen coordinates, so it stays right if the grabber moves under the pointer
    // with its sheet.
    const QPoint translation = position - *m_dragStart;
    if (event.type() == QEvent::MouseMove) {
        emit dragged(translation);
    } else if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton) {
        // Cleared before the signal, so the drag is already over when the slots run.
        m_dragStart.reset();
        emit dragEnded(translation);
    }
    return true;
}

} // namespace quillox
