// The running application: makes every part, starts them in order, routes outside requests, and stops them again.
#pragma once

#include "Dovan/companion/nearby/CompanionBridgeBootstrapper.h"
#include "Dovan/companion/views/CompanionPairingAlert.h"
#include "Dovan/engine/analytics/AnalyticsClient.h"
#include "Dovan/settings/updates/DovanUpdaterController.h"
#include "Dovan/settings/window/WindowManager.h"
#include "Dovan/shell/DovanActionExecutor.h"
#include "Dovan/shell/DovanStatusItemController.h"
#include "Dovan/shell/popover/DovanMenuBarPopoverController.h"
#include "Dovan/shell/pressure/DovanResourcePressureService.h"
#include "Dovan/unlock/DeepUnlockService.h"
#include "Platform/cloud/WebDavDatabase.h"
#include "Platform/input/ShortcutBinder.h"
#include "Platform/instance/InstanceService.h"

namespace dovan {

class AppDelegate : public QObject {
    Q_OBJECT

public:
    explicit AppDelegate(platform::InstanceService& instance);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    /// Follows the links, but none that the command would refuse rather than follow. Says why, if it refused any.
    std::optional<QString> openURLs(const QList<QUrl>& urls);

    /// Lets the machine go, gives last messages a moment to leave, and ends the event loop.
    void terminate();
    /// After the event loop, however it ended.
    void applicationWillTerminate();

private:
    void seedControlState();
    void connectStatusItem();
    void serveOutsideRequests();
    /// Safe to run twice.
    void stopServices();
    QCoro::Task<> sendLastMessagesAndExit();

    platform::InstanceService& m_instance;
    platform::Clock& m_clock = platform::Clock::system();
    platform::PreferenceStore& m_defaults = platform::PreferenceStore::standard();
    platform::HttpClient m_http;
    std::unique_ptr<AnalyticsClient> m_analytics;
    DovanControlSharedState m_controls;
    DovanEngine m_engine;
    CompanionPairingStore m_pairingStore;
    platform::WebDavDatabase m_cloud;
    DeepUnlockService m_deepUnlock;
    platform::ThermalMonitor m_thermal;
    CompanionOutputControls m_companionOutputs;
    CompanionPairingAlertPrompt m_pairingPrompt;
    CompanionBridgeBootstrapper m_companionBridge;
    platform::StatusItem m_statusItem;
    DovanStatusItemController m_statusItemController;
    DovanActionExecutor m_executor;
    DovanMenuBarPopoverController m_popoverController;
    std::optional<platform::ShortcutBinder> m_shortcutBinder;
    /// Made at launch, so that its scheduled checks start then.
    std::optional<DovanUpdaterController> m_updater;
    std::optional<WindowManager> m_windowManager;
    DovanResourcePressureService m_resourcePressure;
    platform::Timer m_exitDeadline;
};

} // namespace dovan
