/*
 * Turns the height that a pane's content needs into a window frame and moves the window there. A
 * reporter watches the content and passes on each new height, which the owner can hand to
 * resize(). That method keeps the height for later if no window is attached; otherwise it gathers
 * the window's placement, lets the pure function targetFrame() work out the frame, and applies it
 * at once, through a running entrance or by animation.
 */
#include "Quillox/settings/window/AppSettingsWindowResizer.h"

#include "Quillox/foundation/design/Motion.h"
#include "Quillox/foundation/design/Theme.h"
#include "Quillox/foundation/layout/Layout.h"
#include "Quillox/foundation/presentation/AppWindowPresenter.h"
#include "Quillox/foundation/presentation/Screens.h"

#include <QEvent>
#include <QTimer>

#include <cmath>

namespace quillox {
namespace {

/// A child of the window while it moves; a new resize replaces it.
class FrameAnimation : public QObject {
public:
    static constexpr auto name = "quilloxSettingsResize";

    // The old animation goes first, so that two never move the same window. The new one starts
    // from the geometry reached so far, without a jump.
    static void run(QWidget* window, const QRect& target, std::chrono::milliseconds duration)
    {
        delete window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
        if (duration.count() <= 0) {
            AppWindowPresenter::setFrame(window, target);
            return;
        }
        new FrameAnimation(window, target, duration);
    }

private:
    FrameAnimation(QWidget* window, const QRect& target, std::chrono::milliseconds duration)
        : QObject(window)
        , m_window(window)
        , m_start(window->geometry())
        , m_target(target)
    {
        setObjectName(name);
        m_progress.animateTo(1, Ease{duration, QEasingCurve::InOutQuad}, [this] {
            // deleteLater() waits for the event loop; without its name, a finished animation is no
            // longer found by run() in the meantime.
            setObjectName({});
            deleteLater();
        });
    }

    QWidget* m_window;
    QRect m_start;
    QRect m_target;
    // Must stay the last field: its initializer uses the window, its callback the two frames, and
    // fields are initialized in the order of their declaration.
    AnimatedValue m_progress{m_window, 0, [this](qreal progress) {
                                 AppWindowPresenter::setFrame(m_window, between(m_start, m_target, progress));
                             }};
};

/// Measures after Qt has laid the content out, once per burst of changes.
class ContentHeightReporter : public QObject {
public:
    ContentHeightReporter(QWidget* content, std::function<void(qreal)> onChange)
        : QObject(content)
        , m_content(content)
        , m_onChange(std::move(onChange))
    {
        m_measure.setSingleShot(true);
        // Fires once the events already waiting are handled. Each start() restarts the timer, so a
        // burst ends in one measurement.
        m_measure.setInterval(0);
        connect(&m_measure, &QTimer::timeout, this, &ContentHeightReporter::report);
        content->installEventFilter(this);
        m_measure.start();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange: m_measure.start(); break;
        default: break;
        }
        return false;
    }

private:
    void report()
    {
        // Content that has no width yet is measured at the width it would like.
        const int width = m_content->width() > 0 ? m_content->width() : m_content->sizeHint().width();
        const qreal height = fittingSize(m_content, width).height();
        // Also ends the circle in which a report resizes the window, the content gets a resize
        // event and is measured again.
        if (height == m_lastHeight)
            return;
        m_lastHeight = height;
        m_onChange(height);
    }

    QWidget* m_content;
    std::function<void(qreal)> m_onChange;
    QTimer m_measure;
    qreal m_lastHeight = 0;
};

} // namespace

AppSettingsWindowResizer::AppSettingsWindowResizer(AppSettingsWindowResizeConfiguration configuration)
    : m_configuration(configuration)
{
}

void AppSettingsWindowResizer::attach(QWidget* window)
{
    m_window = window;
    // The pending height is cleared as it is taken, so it is applied to one window only.
    if (const auto pending = std::exchange(m_pendingContentHeight, std::nullopt))
        resize(*pending);
    else if (m_configuration.centersOnScreen)
        resize(window->height());
}

void AppSettingsWindowResizer::detach()
{
    m_window = nullptr;
}

void AppSettingsWindowResizer::resize(qreal contentHeight)
{
    if (!std::isfinite(contentHeight) || contentHeight <= 0)
        return;
    if (!m_window) {
        // A later height replaces an earlier one that is still waiting.
        m_pendingContentHeight = contentHeight;
        return;
    }
    const auto entranceTarget = AppWindowPresenter::entranceTargetFrame(m_window);
    // One that is laid out but kept off the screen has not been shown yet either.
    const bool isShown = m_window->isVisible() && !m_window->testAttribute(Qt::WA_DontShowOnScreen);
    // During an entrance the current geometry is only a step on the way, so the calculation uses
    // the frame where it ends.
    const Placement placement{
        .frame = entranceTarget.value_or(m_window->geometry()),
        .isFirstShow = m_configuration.centersOnScreen && (entranceTarget || !isShown),
        .visibleFrame = m_window->screen() ? std::optional(AppWindowPresenter::visibleFrame(m_window)) : std::nullopt};
    const auto target = targetFrame(m_configuration, contentHeight, placement);
    if (!target)
        return;
    // Nobody would see an animation here, so the frame is set directly.
    if (!isShown) {
        AppWindowPresenter::setFrame(m_window, *target);
        return;
    }
    // An entrance that is still running ends at the new frame, and the resize keeps pace with it.
    const auto remaining = AppWindowPresenter::retargetEntrance(m_window, *target);
    if (remaining)
        return;
    const auto duration =
        Theme::shared().reducesMotion() ? std::chrono::milliseconds(0) : m_configuration.animationDuration;
    FrameAnimation::run(m_window, *target, duration);
}

std::optional<QRect> AppSettingsWindowResizer::targetFrame(const AppSettingsWindowResizeConfiguration& configuration,
                                                           qreal contentHeight, const Placement& placement)
{
    const QRect& frame = placement.frame;
    const auto& visible = configuration.fitsVisibleScreen ? placement.visibleFrame : std::nullopt;

    qreal target = std::max(contentHeight, std::max(configuration.minimumContentHeight, 1.0));
    if (visible) {
        int available = visible->height();
        // A fixed top leaves only the room below it. QRect::bottom() is the last row inside, hence
        // the + 1: on a screen of rows 0 to 799 with the top at 100, 700 remain, and content of
        // 900 is cut to that.
        if (configuration.keepsTopEdgeFixed && !placement.isFirstShow)
            available = visible->bottom() + 1 - std::clamp(frame.top(), visible->top(), visible->bottom());
        target = std::min(target, std::max(qreal(available), 1.0));
    }
    const int height = std::max(1, int(std::lround(target)));
    // Differences under half a pixel count as none, which spares the window needless moves.
    if (!placement.isFirstShow && std::abs(frame.height() - target) < 0.5)
        return std::nullopt;

    // With a free top the bottom edge stays: a frame from 100 to 499 that shrinks to 300 starts at
    // 200.
    QRect next(frame.left(), configuration.keepsTopEdgeFixed ? frame.top() : frame.bottom() + 1 - height, frame.width(),
               height);
    if (placement.isFirstShow && placement.visibleFrame)
        return AppWindowPresenter::centeredFrame(next.size(), *placement.visibleFrame, *placement.visibleFrame);
    // Moves the window up until its bottom fits; the outer maximum comes last, so the top edge
    // wins if both cannot be visible.
    if (visible)
        next.moveTop(std::max(visible->top(), std::min(next.top(), visible->bottom() + 1 - height)));
    if (next.height() == frame.height() && next.left() == frame.left() && next.top() == frame.top())
        return std::nullopt;
    return next;
}

void appSettingsContentHeight(QWidget* content, std::function<void(qreal height)> onChange)
{
    // The content is the reporter's parent and deletes it.
    new ContentHeightReporter(content, std::move(onChange));
}

} // namespace quillox
