/*
 * Nudges the pointer when the user has been idle for a minute, provided that the setting is on,
 * Dovan is active and access is granted. Changes to any of the three lead to updateSimulation(),
 * which starts or stops a regular checkPresence(). The time of the last nudge doubles as the
 * state: while it is set, activity counts as simulated. The setters also keep Deep Control and
 * display sleep from being on together, and leave a passing hint.
 */
#include "Dovan/engine/awake/DeepAwakeManager.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"

using namespace std::chrono_literals;

namespace dovan {
namespace {

constexpr auto checkInterval = 2s;
constexpr auto idleThreshold = 60s;
constexpr auto hintLifetime = 8s;
/// The idle time and Dovan's clock are read a moment apart.
constexpr auto idleTolerance = 500ms;

void signalPermission(const QString& status)
{
    DovanTelemetryBridge::signalEvent("deep_control_permission_changed", {{"status", status}});
}

} // namespace

QString DeepAwakeManager::message(SleepPreferenceHint hint)
{
    return hint == SleepPreferenceHint::deepControlTurnedOff
        ? tr("Deep Control was turned off due to Allow Display Sleep.")
        : tr("Allow Display Sleep was turned off due to Deep Control.");
}

DeepAwakeManager::DeepAwakeManager(EngineServices services, PreferencesManager& preferences)
    : m_services(std::move(services))
    , m_preferences(preferences)
{
}

void DeepAwakeManager::start()
{
    if (std::exchange(m_isStarted, true))
        return;
    // Read before updateSimulation(), which does not start the checks without a granted
    // permission.
    m_permissionStatus = readPermission();
    m_services.center.observe(notifications::didChangeActive, this, [this](const QVariant& value) {
        m_isAppActive = value.toBool();
        updateSimulation();
    });
    connect(&m_services.defaults, &platform::PreferenceStore::changed, this, [this](const QString& key) {
        if (key != keys::deepAwakeEnabled)
            return;
        // Reacting to the stored value covers writers other than setEnabled(), which for that
        // reason does not update the controls or the simulation itself.
        m_services.controls.setDeepAwakeEnabled(isEnabled());
        m_services.controls.reload(ControlKind::deepAwake);
        updateSimulation();
    });
    updateSimulation();
}

void DeepAwakeManager::setEnabled(bool isEnabled)
{
    if (isEnabled == this->isEnabled())
        return;
    clearSleepPreferenceHint();
    const bool endsDisplaySleep = isEnabled && m_services.defaults.boolean(keys::allowsDisplay);
    // Display sleep goes off before Deep Control is stored as on, so listeners to the store do not
    // find both on.
    if (endsDisplaySleep)
        m_preferences.setAllowsDisplay(false);
    m_services.defaults.set(keys::deepAwakeEnabled, isEnabled);
    if (endsDisplaySleep)
        showSleepPreferenceHint(SleepPreferenceHint::displaySleepTurnedOff);
}

DeepAwakePermissionStatus DeepAwakeManager::readPermission() const
{
    if (m_services.input.isAccessGranted())
        return DeepAwakePermissionStatus::granted;
    // Without access, the stored flag alone separates "denied" from "not requested".
    return m_services.defaults.boolean(keys::deepAwakePermissionPrompted) ? DeepAwakePermissionStatus::denied
                                                                          : DeepAwakePermissionStatus::notRequested;
}

void DeepAwakeManager::refreshPermission()
{
    const auto status = readPermission();
    if (std::exchange(m_permissionStatus, status) == status)
        return;
    // Indexed by the enum's value, so the names must keep its order: denied is 1 and gives
    // "denied".
    constexpr std::array names{"not_requested", "denied", "granted"};
    signalPermission(names[static_cast<size_t>(status)]);
    updateSimulation();
}

void DeepAwakeManager::requestPermission()
{
    signalPermission("requested");
    // Must be stored before the refresh, or readPermission() would still report notRequested where
    // access is missing.
    m_services.defaults.set(keys::deepAwakePermissionPrompted, true);
    refreshPermission();
}

void DeepAwakeManager::applyAllowsDisplaySleep(bool isAllowed)
{
    clearSleepPreferenceHint();
    if (m_preferences.setAllowsDisplay(isAllowed))
        showSleepPreferenceHint(SleepPreferenceHint::deepControlTurnedOff);
}

void DeepAwakeManager::showSleepPreferenceHint(SleepPreferenceHint hint)
{
    m_hint = hint;
    // A new hint replaces the timer too, and so gets its full eight seconds.
    m_hintTimer = m_services.clock.after(hintLifetime, [this] { clearSleepPreferenceHint(); });
    emit changed();
}

void DeepAwakeManager::clearSleepPreferenceHint()
{
    m_hintTimer.cancel();
    if (std::exchange(m_hint, std::nullopt))
        emit changed();
}

void DeepAwakeManager::updateSimulation()
{
    if (!isEnabled() || !m_isAppActive || m_permissionStatus != DeepAwakePermissionStatus::granted) {
        m_presenceTimer.cancel();
        // Dropping the nudge ends the simulated state as well, and setLastNudge() announces that.
        setLastNudge(std::nullopt);
    } else if (!m_presenceTimer.isActive()) {
        m_presenceTimer = m_services.clock.every(checkInterval, [this] { checkPresence(); });
    }
    emit changed();
}

void DeepAwakeManager::checkPresence()
{
    const auto idle = m_services.input.idleTime();
    if (!idle || m_services.isScreenLocked()) {
        // With no idle time to read, or behind a locked screen, there is no presence to simulate.
        setLastNudge(std::nullopt);
    } else if (*idle >= idleThreshold) {
        // The clock is read after the nudge. An earlier time would make the nudge itself look like
        // later input.
        m_services.input.nudgePointer();
        setLastNudge(m_services.clock.uptime());
    } else if (m_lastNudge && *idle + idleTolerance < m_services.clock.uptime() - *m_lastNudge) {
        // The nudge reset the idle time too, so only input after it can be the user's.
        setLastNudge(std::nullopt);
    }
}

void DeepAwakeManager::setLastNudge(std::optional<platform::Duration> time)
{
    // Only a change between set and unset is announced. A repeated nudge stores its new time
    // silently.
    if (std::exchange(m_lastNudge, time).has_value() == time.has_value())
        return;
    m_services.center.post(notifications::didChangeDeepAwakeSimulation, isSimulatingActivity());
    emit changed();
}

} // namespace dovan
