#include "Dovan/shell/AppDelegate.h"

#include "Dovan/arcade/library/DovanArcadeArtwork.h"
#include "Dovan/companion/relay/CompanionTakenCommands.h"
#include "Dovan/engine/routes/DeepLinkManager.h"
#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/shell/SettingObservers.h"
#include "Dovan/shell/ShellLog.h"
#include "Dovan/shell/commands/QuotedText.h"
#include "Dovan/shell/intents/IntentMethods.h"
#include "Dovan/shell/intents/Queries.h"
#include "Dovan/views/TypographyKey.h"
#include "Dovan/views/WindowAnchor.h"
#include "Platform/desktop/Browser.h"
#include "Platform/resources/Resources.h"
#include "Platform/session/Session.h"
#include "Quillox/foundation/design/AppFontRegistrar.h"
#include "Quillox/foundation/design/Typography.h"

#include <QApplication>
#include <QDir>

namespace dovan {
namespace {

/// How long quitting waits for last messages to leave.
constexpr std::chrono::seconds farewellLimit(2);

/// Real time, unless a benchmark asks for the engine's and the companions' timers to run faster.
platform::Clock& engineClock()
{
    static const auto compressed = []() -> std::unique_ptr<platform::Clock> {
        constexpr int fastest = 1000;
        const int scale = std::min(qEnvironmentVariableIntValue("DOVAN_TIME_SCALE"), fastest);
        if (scale <= 1)
            return nullptr;
        qCWarning(logShell, "Timers run %d times as fast, as DOVAN_TIME_SCALE asks", scale);
        return platform::Clock::compressed(scale);
    }();
    return compressed ? *compressed : platform::Clock::system();
}

EngineServices desktopServices(DovanControlSharedState& controls)
{
    return {.clock = engineClock(),
            .defaults = platform::PreferenceStore::standard(),
            .center = platform::NotificationCenter::shared(),
            .controls = controls,
            .inhibitor = platform::SleepInhibitor::system(),
            .power = platform::PowerSource::system(),
            .input = platform::UserInput::system(),
            .notifier = platform::Notifier::system(),
            .isScreenLocked = [&session = platform::Session::system()] { return session.lockState() == true; }};
}

DeepUnlockServices unlockServices(const EngineServices& engine, platform::CloudDatabase& cloud,
                                  CompanionPairingStore& pairings)
{
    return {.clock = engine.clock,
            .defaults = engine.defaults,
            .center = engine.center,
            .session = platform::Session::system(),
            .power = engine.power,
            .input = engine.input,
            .keyboard = platform::Keyboard::system(),
            .passwordChecker = platform::PasswordChecker::system(),
            .keychain = platform::SecretStore::system(),
            .cloud = cloud,
            .pairings = pairings};
}

/// Only the arcade's covers are kept to be quick, and only while no arcade view shows them.
ResourcePressureSources pressureSources(platform::ThermalMonitor& thermal)
{
    return {.makeMemoryPressure = [] { return std::make_unique<platform::MemoryPressure>(); },
            .thermal = thermal,
            .power = platform::PowerSource::system(),
            .session = platform::Session::system()};
}

CompanionBridgeServices companionServices(const EngineServices& engine, DeepUnlockService& deepUnlock,
                                          platform::ThermalMonitor& thermal, const CompanionOutputControls& outputs,
                                          CompanionPairingPrompt& prompt)
{
    return {.clock = engine.clock,
            .defaults = engine.defaults,
            .center = engine.center,
            .power = engine.power,
            .session = platform::Session::system(),
            .keychain = platform::SecretStore::system(),
            .thermal = thermal,
            .pairings = deepUnlock.services().pairings,
            .deepUnlock = deepUnlock,
            .outputs = outputs,
            .prompt = prompt,
            .openURL = [](const QUrl& url) { return platform::openInBrowser(url); },
            .downloadPageURL = platform::BuildInfo::shared().url("downloadPageURL"),
            .homeFolder = QDir::homePath(),
            .cloud = &deepUnlock.services().cloud};
}

void describeApplication()
{
    const auto& info = platform::BuildInfo::shared();
    QApplication::setApplicationName(info.name());
    QApplication::setApplicationVersion(info.version());
    QApplication::setDesktopFileName(info.bundleIdentifier());
    QApplication::setWindowIcon(QIcon(platform::resourcePath("dovan.svg")));
    QApplication::setQuitOnLastWindowClosed(false);
}

void prepareTypography()
{
    quillox::LaunchTaskRunner tasks;
    tasks.add(quillox::LaunchPhase::beforeInterface, std::make_unique<quillox::RegisterFontsLaunchTask>());
    tasks.run(quillox::LaunchPhase::beforeInterface);
    quillox::appTypographyProvider(typographyStorageKey);
}

} // namespace

AppDelegate::AppDelegate(platform::InstanceService& instance)
    : m_instance(instance)
    , m_controls(DovanControlSharedState::standardPath())
    , m_engine(desktopServices(m_controls))
    , m_pairingStore(platform::SecretStore::system(), m_defaults, m_clock)
    , m_cloud(companionCloudContainer, platform::SecretStore::system(), m_http, m_clock)
    , m_deepUnlock(unlockServices(m_engine.services, m_cloud, m_pairingStore))
    , m_companionOutputs(platform::VolumeControl::system, platform::Backlight())
    , m_companionBridge(
          companionServices(m_engine.services, m_deepUnlock, m_thermal, m_companionOutputs, m_pairingPrompt), m_engine)
    , m_statusItemController(m_engine, m_statusItem)
    , m_executor(m_engine, [this] { return m_statusItemController.currentStatusImage(); })
    , m_popoverController(m_engine, m_executor)
    , m_resourcePressure({[] { DovanArcadeArtwork::cache().purgeIfUnused(); }}, pressureSources(m_thermal))
{
}

AppDelegate::~AppDelegate()
{
    // A request that came in as Dovan quit is still queued, and would otherwise be answered by parts already gone.
    m_instance.stopServing();
}

void AppDelegate::applicationDidFinishLaunching()
{
    describeApplication();
    prepareTypography();
    migrateOnboardingState(m_defaults);
    m_engine.preferences.registerDefaults();
    if (const auto& unreadable = m_defaults.unreadable())
        m_engine.notifications.postUnreadableSettingsNotification(unreadable->keptAs);
    CompanionTakenCommands::trim(m_defaults, m_clock);
    m_analytics = configureAnalytics(platform::BuildInfo::shared(), m_clock, m_http);
    registerSettingObservers(m_engine, m_executor, m_statusItemController);
    m_resourcePressure.start();
    m_engine.deepAwake.start();
    m_deepUnlock.start();
    m_engine.actions.setExecutor(&m_executor);
    serveOutsideRequests();
    seedControlState();

    connectStatusItem();
    m_updater.emplace(m_engine, platform::BuildInfo::shared(), m_http);
    m_windowManager.emplace(SettingsServices{m_engine, *m_updater, platform::LoginItem::forThisProgram(), m_deepUnlock,
                                             &m_companionBridge});
    connect(&m_executor, &DovanActionExecutor::settingsRequested, this, [this](const QString& paneRawValue) {
        m_windowManager->showSettingsWindow(paneRawValue.isEmpty() ? std::nullopt : std::optional(paneRawValue));
    });
    if (m_defaults.boolean(keys::showWindow) || isOnboardingPending(m_defaults))
        m_windowManager->showSettingsWindow();
    m_statusItemController.setUseCustomIcon(m_defaults.boolean(keys::useCustom));
    m_shortcutBinder.emplace(m_defaults, keys::toggleDovanShortcut, [this] {
        m_engine.actions.execute({DeepLinkAction::toggle}, ActionSource::globalShortcut);
    });

    if (m_defaults.boolean(keys::launchActivate))
        m_engine.actions.execute({DeepLinkAction::activate}, ActionSource::launchPreference);
    m_engine.charger.startMonitoring();
    // Last, so that the first status a companion sees finds everything above in place.
    m_companionBridge.startIfEnabled();
}

std::optional<QString> AppDelegate::openURLs(const QList<QUrl>& urls)
{
    // Links come here from the command, which has said what it refuses, but also straight from any program on the
    // bus: those must not get in what the command keeps out, such as a custom time beyond the longest.
    QStringList refusals;
    for (const auto& url : urls) {
        const auto fault = DeepLinkManager::faultOf(url);
        if (fault && !DeepLinkManager::opensSettingsAnyway(*fault)) {
            refusals.append(QObject::tr("%1: %2").arg(quoted(url.toString()), DeepLinkManager::description(*fault)));
            continue;
        }
        if (const auto route = DeepLinkManager::routeForURL(url))
            m_engine.actions.execute(*route, DeepLinkManager::sourceForURL(url));
    }
    if (refusals.isEmpty())
        return std::nullopt;
    for (const auto& refusal : std::as_const(refusals))
        qCWarning(logShell, "Refused the link %s", qUtf8Printable(refusal));
    return refusals.join('\n');
}

void AppDelegate::terminate()
{
    if (m_exitDeadline.isActive() || !m_engine.awake.prepareForTermination())
        return;
    stopServices();
    m_exitDeadline = m_clock.after(farewellLimit, [] { QApplication::exit(); });
    sendLastMessagesAndExit();
}

QCoro::Task<> AppDelegate::sendLastMessagesAndExit()
{
    std::optional<QCoro::Task<>> flushing;
    if (m_analytics)
        flushing.emplace(m_analytics->flush());
    // Companions should see this computer go rather than find its last status a minute old.
    co_await m_companionBridge.lastRelayPublish();
    if (flushing)
        co_await std::move(*flushing);
    QApplication::exit();
}

void AppDelegate::applicationWillTerminate()
{
    if (!m_engine.awake.prepareForTermination())
        qCWarning(logShell, "[Dovan] Could not prove clamshell cleanup before forced termination.");
    stopServices();
    qCInfo(logShell, "Quitting dovan...");
}

void AppDelegate::seedControlState()
{
    connect(&m_controls, &DovanControlSharedState::reloadRequested, this,
            [this](const QString& kind) { m_instance.announceControlReload(kind); });

    auto& power = m_engine.services.power;
    const auto publishLid = [this, &power] { m_controls.setClosedLidAvailable(power.isLidClosed().has_value()); };
    connect(&power, &platform::PowerSource::changed, this, publishLid);

    m_controls.setAwakeActive(false);
    m_controls.setRemainingStatus(inactiveRemainingStatus);
    m_controls.setDeepAwakeEnabled(m_defaults.boolean(keys::deepAwakeEnabled));
    publishLid();
    m_controls.setClosedLidEnabled(m_defaults.boolean(keys::keepAwakeWithClosedLid));
    m_controls.setSelectedDurationPreset(durationPresetIdentifier(m_defaults.integer(keys::activeInterval)));
    for (const auto kind : {ControlKind::awake, ControlKind::closedLid, ControlKind::deepAwake, ControlKind::charger})
        m_controls.reload(kind);
}

void AppDelegate::connectStatusItem()
{
    setStatusItemAnchorButton(&m_statusItem, [this] { return m_statusItem.geometry(); });
    connect(&m_statusItemController, &DovanStatusItemController::primaryActionRequested, this,
            [this] { m_executor.toggleAwake(ActionSource::statusItem); });
    connect(&m_statusItemController, &DovanStatusItemController::menuRequested, this,
            [this](const QRect& anchor) { m_popoverController.toggle(anchor); });
    connect(&m_statusItemController, &DovanStatusItemController::settingsRequested, this,
            [this] { m_executor.dovanOpenSettings({}); });
    connect(&m_executor, &DovanActionExecutor::awakeToggled, &m_popoverController,
            &DovanMenuBarPopoverController::recordAwakeToggle);
    connect(&m_executor, &DovanActionExecutor::quitRequested, this, &AppDelegate::terminate);
}

void AppDelegate::serveOutsideRequests()
{
    const auto performIntent = [this](const DovanIntent& intent) {
        // The executor is in place before the first request is served, so no intent needs its link.
        return perform(intent, m_engine.actions, [](const QUrl&) { return false; });
    };
    const auto performAction = [performIntent](const QString& name) {
        const auto intent = plainIntentNamed(name);
        return intent && !performIntent(*intent).error;
    };
    using Answer = platform::InstanceService::Answer;
    // Asked right after an activation, which the services may not have answered yet; they soon have, or count as not
    // answering.
    const platform::InstanceService::Method sleepRefusal{
        .name = getSleepRefusalMethod,
        .parameters = {},
        .handler = {},
        .deferredHandler = [this](const QVariantList&, const std::function<void(const Answer&)>& answer) {
            m_engine.awake.whenHoldsAnswered([this, answer] {
                const auto refused = m_engine.awake.refusedHold();
                answer({refused ? LocalNotificationManager::holdRefusedText(*refused) : ""});
            });
        }};
    m_instance.serve({.reopen = [this] { m_executor.dovanOpenSettings({}); },
                      .open = std::bind_front(&AppDelegate::openURLs, this),
                      .performAction = performAction},
                     intentMethods(performIntent) << sleepRefusal);
}

void AppDelegate::stopServices()
{
    m_popoverController.close();
    m_windowManager.reset();
    m_shortcutBinder.reset();
    m_companionBridge.stop();
    m_resourcePressure.stop();
}

} // namespace dovan
