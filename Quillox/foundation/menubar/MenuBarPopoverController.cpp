#include "Quillox/foundation/menubar/MenuBarPopoverController.h"

#include "Platform/appearance/Compositor.h"
#include "Platform/desktop/WorkArea.h"
#include "Platform/machine/FreedMemory.h"
#include "Quillox/foundation/menubar/MenuBarPanel.h"
#include "Quillox/foundation/presentation/Popover.h"
#include "Quillox/foundation/presentation/Screens.h"

#include <QScopedValueRollback>

namespace quillox {
namespace {

/// Some panels report the click that closed the popover, and others never hear of it. So it is only expected for a
/// moment, or the next real click would be ignored.
constexpr std::chrono::milliseconds closingClickDelay{300};
constexpr int usualIconSide = 24;
constexpr int usualPanelHeight = 28;

/// Where the icon most likely is: at the far end of the panel that takes room from the screen, where panels and bars
/// put their tray last. Without a panel that says so, as under XWayland, in one of the usual height along the top.
QRect likelyIconPlace(const QScreen& screen)
{
    constexpr int usualTrayPadding = 6;
    const QRect available = platform::workArea(screen);
    const QRect whole = screen.geometry();
    QRect panel(whole.left(), whole.top(), whole.width(), usualPanelHeight);
    if (available.top() == whole.top() && available.bottom() < whole.bottom()) {
        panel.setTop(available.bottom() + 1);
        panel.setBottom(whole.bottom());
    } else if (available.top() > whole.top()) {
        panel.setBottom(available.top() - 1);
    }
    QRect icon(0, panel.top(), usualIconSide, panel.height());
    icon.moveRight(available.right() - usualTrayPadding);
    return icon;
}

QRect standInAnchor()
{
    // Where input cannot be grabbed, the pointer's place is not known either while it is over the panel.
    if (!platform::canGrabInputAnywhere())
        return likelyIconPlace(*screenShowing({}));
    const QPoint pointer = QCursor::pos();
    return {pointer - QPoint(usualIconSide, usualIconSide) / 2, QSize(usualIconSide, usualIconSide)};
}

} // namespace

MenuBarPopoverController::MenuBarPopoverController(MenuBarRefreshPolicy refreshPolicy,
                                                   const QStringList& refreshNotificationNames,
                                                   platform::NotificationCenter& notificationCenter,
                                                   platform::Clock& clock, ConfigurationProvider configurationProvider)
    : m_refreshPolicy(refreshPolicy)
    , m_clock(clock)
    , m_configurationProvider(std::move(configurationProvider))
{
    // Queued, so that the other observers have acted on the change before the panel shows it.
    const auto refreshSoon = [this](const QVariant&) {
        if (isShown())
            QMetaObject::invokeMethod(this, &MenuBarPopoverController::refresh, Qt::QueuedConnection);
    };
    for (const QString& name : refreshNotificationNames)
        notificationCenter.observe(name, this, refreshSoon);
}

MenuBarPopoverController::~MenuBarPopoverController()
{
    // Its owner is going too, and must not be called back.
    if (m_popover) {
        for (Popover* popover : m_popover->findChildren<Popover*>() + QList{m_popover.get()})
            popover->blockSignals(true);
    }
}

void MenuBarPopoverController::toggle(const QRect& anchor, Qt::Edge preferredEdge)
{
    if (isShown())
        return close();
    const auto closedAt = std::exchange(m_closedByAnchorAt, std::nullopt);
    if (!closedAt || m_clock.uptime() - *closedAt > closingClickDelay)
        open(anchor.isEmpty() ? standInAnchor() : anchor, preferredEdge);
}

void MenuBarPopoverController::close(bool animated)
{
    m_closedByAnchorAt.reset();
    if (isShown())
        m_popover->dismiss(animated);
}

void MenuBarPopoverController::refresh()
{
    if (!isShown() || m_isRefreshing)
        return;
    const QScopedValueRollback refreshing(m_isRefreshing, true);
    MenuBarPanel* panel = m_panel;
    panel->apply(m_configurationProvider());
    panel->followPopoverStates();
}

QWidget* MenuBarPopoverController::shownHostingController() const
{
    return m_popover.get();
}

void MenuBarPopoverController::open(const QRect& anchor, Qt::Edge preferredEdge)
{
    const MenuBarPanelConfiguration configuration = m_configurationProvider();
    if (configuration.typography)
        appTypographyProvider(configuration.typography->storageKey);
    m_panel = new MenuBarPanel(configuration);
    m_popover = std::make_unique<Popover>(m_panel);
    m_popover->setWindowTitle(configuration.title);

    connect(m_panel, &MenuBarPanel::triggered, this, &MenuBarPopoverController::perform);
    connect(m_popover.get(), &Popover::dismissed, this, &MenuBarPopoverController::didClose);
    connect(m_popover.get(), &Popover::clickedOutside, this, [this, anchor](const QPoint& position) {
        if (anchor.contains(position))
            m_closedByAnchorAt = m_clock.uptime();
    });
    if (m_refreshPolicy.period)
        m_refreshTimer = m_clock.every(*m_refreshPolicy.period, [this] { refresh(); });
    m_panel->focusFirstAction();
    m_popover->presentAt(anchor, preferredEdge);
    m_panel->followPopoverStates();
}

void MenuBarPopoverController::perform(MenuBarActionExecution execution, const std::function<void()>& action)
{
    const QPointer self(this);
    if (execution == MenuBarActionExecution::closeBeforeAction)
        close();
    action();
    if (self)
        refresh();
}

void MenuBarPopoverController::didClose()
{
    m_refreshTimer.cancel();
    m_panel = nullptr;
    // The popover comes back often, and would load its fonts anew each time.
    platform::returnFreedMemoryOnceDeleted(*m_popover, platform::FontEngines::kept);
    m_popover.release()->deleteLater();
    if (onDidClose)
        onDidClose();
}

} // namespace quillox
