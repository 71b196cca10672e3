#include "Quillox/foundation/presentation/AppWindowPresenter.h"

#include "Platform/desktop/WorkArea.h"
#include "Quillox/foundation/design/Theme.h"
#include "Quillox/foundation/layout/Layout.h"
#include "Quillox/foundation/presentation/Screens.h"
#include "Quillox/foundation/presentation/Sheet.h"

#include <QDeadlineTimer>
#include <QWindow>

#include <cmath>

namespace quillox {
namespace {

/// Assumed until the window manager has decorated the window: a title bar, and a border on the other sides.
constexpr QMargins usualDecorations(4, 32, 4, 4);

/// A child of the window for as long as it runs.
class Entrance : public QObject {
public:
    static constexpr auto name = "quilloxEntrance";

    static Entrance* of(const QWidget* window)
    {
        return static_cast<Entrance*>(window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    }

    Entrance(QWidget* window, const QRect& start, std::chrono::milliseconds duration)
        : QObject(window)
        , m_window(window)
        , m_shown(start)
        , m_end(duration)
    {
        setObjectName(name);
    }

    const QRect& target() const { return m_target; }

    std::chrono::milliseconds headFor(const QRect& target)
    {
        const std::chrono::milliseconds remaining{m_end.remainingTime()};
        m_start = m_shown;
        m_startOpacity = m_window->windowOpacity();
        m_target = target;
        m_progress.jumpTo(0);
        m_progress.animateTo(1, Ease{remaining, QEasingCurve::OutCubic}, [this] {
            setObjectName({});
            deleteLater();
        });
        return remaining;
    }

private:
    void show(qreal progress)
    {
        m_shown = between(m_start, m_target, progress);
        AppWindowPresenter::setFrame(m_window, m_shown);
        m_window->setWindowOpacity(std::lerp(m_startOpacity, 1.0, progress));
    }

    QWidget* m_window;
    QRect m_start;
    QRect m_shown;
    QRect m_target;
    qreal m_startOpacity = 0;
    QDeadlineTimer m_end;
    AnimatedValue m_progress{m_window, 0, [this](qreal progress) { show(progress); }};
};

void giveSize(QWidget* window)
{
    if (!window->testAttribute(Qt::WA_Resized))
        window->resize(fittingSize(window));
}

void enter(QWidget* window, const QRect& anchor, const AppWindowEntranceConfiguration& configuration)
{
    delete Entrance::of(window);
    const QRect target = window->geometry();
    const QRect start = keptInside(AppWindowPresenter::entranceStartFrame(target, anchor, configuration.travelDistance),
                                   AppWindowPresenter::visibleFrame(window) | target);
    window->setWindowOpacity(0);
    window->setGeometry(start);
    window->show();
    (new Entrance(window, start, configuration.duration))->headFor(target);
}

} // namespace

void AppWindowPresenter::present(QWidget* window, const std::optional<QRect>& anchor,
                                 const AppWindowEntranceConfiguration& entrance)
{
    const bool animates = !Theme::shared().reducesMotion() && entrance.duration.count() > 0;
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Moved))
        centerOnScreen(window);
    if (!window->isVisible() && animates)
        enter(window, anchor.value_or(QRect()), entrance);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    // The keys go to the sheet that the window shows, if any, as they would once the window had them: asking for the
    // window would have the two hand the keys back and forth as the window manager and the sheet each answer.
    QWidget* front = window;
    while (Sheet* sheet = Sheet::attachedTo(front)) {
        if (!sheet->isVisible())
            break;
        front = sheet;
    }
    front->raise();
    front->activateWindow();
}

void AppWindowPresenter::centerOnScreen(QWidget* window)
{
    giveSize(window);
    const QRect visible = visibleFrame(window);
    window->setGeometry(centeredFrame(window->size(), visible, visible));
}

std::optional<QRect> AppWindowPresenter::entranceTargetFrame(const QWidget* window)
{
    const Entrance* entrance = Entrance::of(window);
    return entrance ? std::optional(entrance->target()) : std::nullopt;
}

std::optional<std::chrono::milliseconds> AppWindowPresenter::retargetEntrance(QWidget* window, const QRect& frame)
{
    Entrance* entrance = Entrance::of(window);
    return entrance ? std::optional(entrance->headFor(frame)) : std::nullopt;
}

QRect AppWindowPresenter::centeredFrame(QSize size, const QRect& area, const std::optional<QRect>& bounds)
{
    const QSize free = area.size() - size;
    const QRect frame(area.topLeft() + QPoint(free.width() / 2, free.height() / 2), size);
    return bounds ? keptInside(frame, *bounds) : frame;
}

QRect AppWindowPresenter::entranceStartFrame(const QRect& frame, const QRect& anchor, int travelDistance)
{
    const QPointF towards = anchor.center() - frame.center();
    const qreal distance = std::hypot(towards.x(), towards.y());
    if (anchor.isEmpty() || distance == 0)
        return frame.translated(0, -travelDistance);
    return frame.translated((towards * (travelDistance / distance)).toPoint());
}

QRect AppWindowPresenter::visibleFrame(const QWidget* window)
{
    // A window that has just been shown has no margins yet either: the window manager decorates it a moment later.
    // Its title bar must not then end up above the screen, where nobody could drag it by it.
    const QWindow* handle = window->isVisible() ? window->windowHandle() : nullptr;
    QMargins decorations = handle ? handle->frameMargins() : QMargins();
    if (decorations.isNull() && !window->windowFlags().testFlag(Qt::FramelessWindowHint))
        decorations = usualDecorations;
    // Where the compositor centres the window's content itself, the title bar fits only with as much room below.
    if (platform::placesNewWindowsItself())
        decorations.setBottom(std::max(decorations.bottom(), decorations.top()));
    return platform::workArea(*window->screen()) - decorations;
}

void AppWindowPresenter::setFrame(QWidget* window, const QRect& frame)
{
    if (window->minimumHeight() == window->maximumHeight())
        window->setFixedHeight(frame.height());
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(frame.width());
    window->setGeometry(frame);
    // A window that only changes size, as a fixed one does above, is resized at the place its platform window holds.
    // That is where the window manager last reported it, which can be a place it has left when the reports lag
    // behind the requests; the window would jump back there. So the whole frame is asked for again.
    if (QWindow* handle = window->isVisible() ? window->windowHandle() : nullptr; handle && handle->geometry() != frame)
        handle->setGeometry(frame);
}

} // namespace quillox
