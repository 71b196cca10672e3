#include "Dovan/settings/window/WindowManager.h"

#include "Dovan/settings/window/SettingsView.h"
#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Dovan/views/WindowAnchor.h"
#include "Platform/appearance/Compositor.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/AppWindowPresenter.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "Quillox/settings/window/AppSettingsPaneToolbarController.h"

using namespace quillox;

namespace dovan {
namespace {

constexpr AppSettingsWindowResizeConfiguration resizing{.minimumContentHeight = 300,
                                                        .animationDuration = std::chrono::milliseconds(200),
                                                        .keepsTopEdgeFixed = true,
                                                        .fitsVisibleScreen = true,
                                                        .centersOnScreen = true};
constexpr int startPaneHeight = 520;
constexpr int otherPaneHeight = 360;

/// Only the panes that the window offers count.
std::optional<SettingsPane> offeredPane(const std::optional<QString>& rawValue)
{
    const auto pane = rawValue ? settingsPaneFromRawValue(*rawValue) : std::nullopt;
    const auto& views = settingsPaneViews();
    if (!pane || std::ranges::none_of(views, [&](const auto& view) { return view.first == *pane; }))
        return std::nullopt;
    return pane;
}

std::vector<AppSettingsPaneDescriptor> paneDescriptors()
{
    std::vector<AppSettingsPaneDescriptor> panes;
    for (const auto& [pane, view] : settingsPaneViews())
        panes.push_back({rawValue(pane), title(pane), Icon(symbolName(pane))});
    return panes;
}

} // namespace

/// Everything that lives exactly as long as one settings window.
class SettingsWindow : public QWidget {
public:
    SettingsWindow(const SettingsServices& services, SettingsPane pane, AppSettingsWindowResizer& resizer)
        : m_appState(services.engine.services.defaults, services.engine.services.center,
                     services.engine.awake.isActive(), this)
        , m_navigation(pane)
        , m_environment{services, m_appState, m_navigation}
        , m_resizer(resizer)
        , m_toolbar(WindowManager::settingsToolbarIdentifier, paneDescriptors(), rawValue(pane),
                    [this](const QString& paneID) {
                        if (const auto selected = settingsPaneFromRawValue(paneID))
                            m_navigation.setSelectedPane(*selected);
                    })
    {
        setObjectName(WindowManager::settingsWindowIdentifier);
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setAttribute(Qt::WA_DeleteOnClose, false);
        // Its pane decides its height, so the user neither resizes nor maximises it.
        setFixedSize(settingsTokens.windowWidth, pane == SettingsPane::start ? startPaneHeight : otherPaneHeight);

        auto* view = new SettingsView(m_environment);
        const auto both = Qt::Horizontal | Qt::Vertical;
        Column{0, {m_toolbar.toolbar(), new Divider, expanding(view, both)}}.expanding(both).attachTo(this);
        QObject::connect(view, &SettingsView::contentHeightChanged, this, [this, view](qreal height) {
            m_contentHeight = height + (this->height() - view->height());
            fitHeight();
            if (auto action = std::exchange(m_whenMeasured, nullptr))
                action();
        });
        QObject::connect(&m_navigation, &SettingsNavigationState::changed, this, [this] { showSelection(); });
        showSelection();
        m_toolbar.focusSelectedItem();
    }

    /// Once the pane has been measured and the window given the height that it wants: at once if it has been.
    void whenMeasured(std::function<void()> action)
    {
        if (m_contentHeight > 0)
            return action();
        m_whenMeasured = std::move(action);
    }

    /// Turns to the pane, its page in focus, as when the window opens on it.
    void open(SettingsPane pane)
    {
        m_navigation.setSelectedPane(pane);
        m_toolbar.focusSelectedItem();
    }

protected:
    bool event(QEvent* event) override
    {
        // A sheet blocks the window while it is shown.
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
            if (Sheet* sheet = Sheet::attachedTo(this); sheet && event->type() == QEvent::WindowBlocked)
                sheet->installEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { fitHeight(); }, Qt::QueuedConnection);
        }
        return QWidget::event(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == Sheet::attachedTo(this))
            fitHeight();
        return QWidget::eventFilter(watched, event);
    }

private:
    /// As tall as the pane wants, and while a sheet is shown, tall enough to hold it too.
    void fitHeight()
    {
        qreal height = m_contentHeight;
        if (const Sheet* sheet = Sheet::attachedTo(this); sheet && sheet->isVisible())
            height = std::max(height, qreal(sheet->fittingWindowHeight()));
        if (height > 0)
            m_resizer.resize(height);
    }

    void showSelection()
    {
        m_toolbar.select(rawValue(m_navigation.selectedPane()));
        setWindowTitle(title(m_navigation.selectedPane()));
    }

    AppState m_appState;
    SettingsNavigationState m_navigation;
    SettingsEnvironment m_environment;
    AppSettingsWindowResizer& m_resizer;
    qreal m_contentHeight = 0;
    std::function<void()> m_whenMeasured;
    AppSettingsPaneToolbarController m_toolbar;
};

WindowManager::WindowManager(SettingsServices services)
    : m_services(std::move(services))
    , m_resizer(resizing)
    , m_cleanup([this](QWidget& window) { closed(window); })
{
}

WindowManager::~WindowManager()
{
    delete m_window;
}

QWidget* WindowManager::settingsWindow() const
{
    return m_window;
}

void WindowManager::showSettingsWindow(const std::optional<QString>& paneRawValue)
{
    const auto requested = offeredPane(paneRawValue);
    if (m_window && (m_window->isVisible() || m_window->isMinimized())) {
        if (requested)
            m_window->open(*requested);
        AppWindowPresenter::present(m_window, statusItemAnchorButton());
        return;
    }
    delete m_window;
    m_resizer.detach();

    m_window = new SettingsWindow(m_services, requested.value_or(SettingsPane::start), m_resizer);
    m_cleanup.attach(*m_window);
    m_resizer.attach(m_window);
    AppWindowPresenter::centerOnScreen(m_window);
    // Wayland's compositor places a window once, as it first shows, and never lets it move: so there it is laid out
    // off the screen first, and shows once its pane has been measured, at the height that the pane gives it.
    if (platform::isNativeWayland()) {
        m_window->setAttribute(Qt::WA_DontShowOnScreen);
        m_window->show();
        m_window->whenMeasured([window = m_window] {
            window->hide();
            window->setAttribute(Qt::WA_DontShowOnScreen, false);
            AppWindowPresenter::present(window, statusItemAnchorButton());
        });
        return;
    }
    AppWindowPresenter::present(m_window, statusItemAnchorButton());
}

void WindowManager::closed(QWidget& window)
{
    if (&window != m_window)
        return;
    m_resizer.detach();
    m_window = nullptr;
}

} // namespace dovan
