// Opens a panel beside the status item, and keeps it up to date while it is shown.
#pragma once

#include "Platform/events/NotificationCenter.h"
#include "Platform/time/Clock.h"
#include "Quillox/foundation/menubar/MenuBarPanelConfiguration.h"

namespace quillox {

class MenuBarPanel;
class Popover;

struct MenuBarRefreshPolicy {
    /// Nothing refreshes only on notifications and on request.
    std::optional<platform::Duration> period;

    static MenuBarRefreshPolicy interval(platform::Duration period) { return {period}; }
    static MenuBarRefreshPolicy manual() { return {}; }
};

/// While it is closed it holds no window and runs no timer.
class MenuBarPopoverController : public QObject {
    Q_OBJECT

public:
    using ConfigurationProvider = std::function<MenuBarPanelConfiguration()>;

    MenuBarPopoverController(MenuBarRefreshPolicy refreshPolicy, const QStringList& refreshNotificationNames,
                             platform::NotificationCenter& notificationCenter, platform::Clock& clock,
                             ConfigurationProvider configurationProvider);
    ~MenuBarPopoverController() override;

    /// `anchor` is the status item's place on the screen. Where the panel does not tell and it is empty, the pointer
    /// stands in for it, else the panel's corner. The click that closed the popover does not open it again.
    void toggle(const QRect& anchor, Qt::Edge preferredEdge = Qt::BottomEdge);
    void close(bool animated = false);
    /// Does nothing while it is closed.
    void refresh();

    bool isShown() const { return m_popover != nullptr; }
    /// The popover's window while it is shown, else null.
    QWidget* shownHostingController() const;

    /// Called after it has closed, and before an action that waited for that.
    std::function<void()> onDidClose;

private:
    void open(const QRect& anchor, Qt::Edge preferredEdge);
    void perform(MenuBarActionExecution execution, const std::function<void()>& action);
    void didClose();

    MenuBarRefreshPolicy m_refreshPolicy;
    platform::Clock& m_clock;
    ConfigurationProvider m_configurationProvider;
    std::unique_ptr<Popover> m_popover;
    MenuBarPanel* m_panel = nullptr;
    platform::Timer m_refreshTimer;
    std::optional<platform::Duration> m_closedByAnchorAt;
    bool m_isRefreshing = false;
};

} // namespace quillox
