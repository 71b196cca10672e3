/*
 * Turns requests for durations, closed-lid mode, chargers and deep awake into engine calls, with
 * preferences written first where the engine is then told to start over. Durations end in
 * applyActiveInterval, which saves the selection before it restarts the countdown. Closed-lid
 * requests go through applyClosedLidMode, which remembers the last mode the engine accepted and
 * falls back to it on a refusal. The outcome is then published to the shared control state, so
 * that controls elsewhere show what was applied.
 */
#include "Dovan/shell/DovanActionExecutor.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Dovan/shell/ShellLog.h"
#include "DovanDirectControls/DovanDurationPreset.h"

namespace dovan {

// Takes the stored mode as the applied one, so a first request for the same mode counts as no
// change and does not refresh the engine.
DovanActionExecutor::DovanActionExecutor(DovanEngine& engine, std::function<QImage()> statusImage)
    : m_engine(engine)
    , m_defaults(engine.services.defaults)
    , m_statusImage(std::move(statusImage))
    , m_appliedKeepAwakeWithClosedLid(m_defaults.boolean(keys::keepAwakeWithClosedLid))
{
    // The mode may have been on since before the system stopped holding the lid, or since before a launch there.
    connect(&engine.awake, &DovanAwakeController::closedLidRefused, this, [this] {
        // Cleared before the restore, which writes this member back to the preference: left at
        // true, it would request the refused mode again.
        m_appliedKeepAwakeWithClosedLid = false;
        restoreClosedLidMode();
    });
}

void DovanActionExecutor::dovanSelectInterval(qint64 index, std::optional<qint64> customDurationSeconds)
{
    // An index without a preset leaves preferences, countdown and analytics untouched.
    if (!presetAtIndex(index))
        return;
    // An empty optional compares as less than 1, so the dereference is reached only with a value.
    // Without a usable length the custom preset is still selected, with the length stored before.
    if (index == customIntervalIndex && customDurationSeconds >= 1)
        storeCustomSeconds(*customDurationSeconds);
    applyActiveInterval(index);
}

void DovanActionExecutor::dovanStartCaffeinate(qint64 durationSeconds)
{
    if (durationSeconds < 1)
        return;
    // Stored first, because applyActiveInterval restarts the countdown and keeps the seconds it
    // finds for the custom index.
    storeCustomSeconds(durationSeconds);
    applyActiveInterval(customIntervalIndex, "custom_seconds");
}

void DovanActionExecutor::dovanSetChargerActivateEnabled(bool isEnabled)
{
    m_engine.charger.setChargerActivateEnabled(isEnabled);
}

void DovanActionExecutor::dovanSetChargerDeactivateEnabled(bool isEnabled)
{
    m_engine.charger.setChargerDeactivateEnabled(isEnabled);
}

void DovanActionExecutor::dovanSetDeepAwakeEnabled(bool isEnabled)
{
    // Read before the set, so that a repeated request reaches the engine but sends no event.
    const bool wasEnabled = m_engine.deepAwake.isEnabled();
    m_engine.deepAwake.setEnabled(isEnabled);
    if (isEnabled != wasEnabled)
        DovanTelemetryBridge::signalEvent("deep_awake_" + enabledOrDisabled(isEnabled));
}

QString DovanActionExecutor::dovanStateDescription() const
{
    const auto flag = [](bool isOn) { return isOn ? "true" : "false"; };
    const auto number = [this](const char* key) { return QString::number(m_defaults.integer(key)); };
    return QString("active=%1 intervalIndex=%2 allowsDisplaySleep=%3 keepAwakeWithClosedLid=%4 customSeconds=%5 "
                   "customHours=%6 remaining=%7")
        .arg(flag(dovanIsActive()), number(keys::activeInterval), flag(m_defaults.boolean(keys::allowsDisplay)),
             flag(menuBarClosedLidModeEnabled()), number(keys::customIntervalSeconds),
             number(keys::customIntervalHours), dovanRemainingTimeDescription());
}

QString DovanActionExecutor::menuBarDovanStatusTitle() const
{
    if (!dovanIsActive())
        return tr("Not Keeping System Awake", "Inactive Dovan menu bar status");
    // On, but the computer may sleep all the same: that comes before the time left.
    if (m_engine.awake.refusedHold() == platform::HoldKind::idleSleep)
        return tr(sleepNotPreventedStatus, "Dovan menu bar status while no service holds sleep off");
    if (const auto remaining = m_engine.awake.remainingText(); !remaining.isEmpty())
        return tr("Active for %1", "Timed Dovan menu bar status").arg(remaining);
    return tr("Keeping System Awake", "Active Dovan menu bar status");
}

int DovanActionExecutor::menuBarCustomDurationHours() const
{
    // The stored number passes through the same clamp as on writing, so one that got there by
    // other means still comes out in range.
    return clampedCustomHours(m_defaults.integer(keys::customIntervalHours));
}

void DovanActionExecutor::menuBarSetCustomDurationHours(int hours)
{
    // The zero clears a length in seconds chosen earlier, such as 5400, which would otherwise
    // outlive the choice in hours.
    storeCustomDuration(hours, 0);
    applyActiveInterval(customIntervalIndex, "custom_hours");
}

void DovanActionExecutor::toggleAwake(ActionSource source)
{
    signalActionInvoked(DeepLinkAction::toggle, source);
    // Kept from before the change, since awakeToggled reports the state that the toggle ended.
    const bool wasActive = dovanIsActive();
    dovanSetActive(!wasActive);
    emit awakeToggled(wasActive, source == ActionSource::menuBar);
}

void DovanActionExecutor::applyActiveInterval(qint64 index, const QString& analyticsSuffix)
{
    // Index and cleared seconds go out in one write, so no stale custom length stays beside
    // another preset. The custom hours are kept.
    QVariantMap selection{{keys::activeInterval, index}};
    if (index != customIntervalIndex)
        selection.insert(keys::customIntervalSeconds, 0);
    m_defaults.setAll(selection);
    qCInfo(logShell, "applyActiveInterval: %lld", index);
    m_engine.awake.restartCountdown();

    const auto identifier = durationPresetIdentifier(index);
    m_engine.services.controls.setSelectedDurationPreset(identifier);
    DovanTelemetryBridge::signalEvent("duration_selected_"
                                      + (analyticsSuffix.isEmpty() ? identifier : analyticsSuffix));
}

void DovanActionExecutor::applyCustomIntervalHours(qint64 hours)
{
    storeCustomDuration(hours, 0);
    qCInfo(logShell, "applyCustomIntervalHours: %d", clampedCustomHours(hours));
    // With another preset selected, the hours are only stored and its countdown runs on. Unlike
    // menuBarSetCustomDurationHours, this never selects the custom index.
    if (m_defaults.integer(keys::activeInterval) == customIntervalIndex)
        m_engine.awake.restartCountdown();
}

void DovanActionExecutor::applyClosedLidMode(bool isEnabled)
{
    const bool isChange = isEnabled != m_appliedKeepAwakeWithClosedLid;
    // Comes before the write and the refresh, while the old mode is still in force.
    if (isChange && !isEnabled)
        m_engine.awake.warnBeforeEndingClosedLidProtectionIfNeeded(true);
    m_defaults.set(keys::keepAwakeWithClosedLid, isEnabled);

    // On a refusal the member still holds the old mode. Going from off to on, the preference
    // becomes true, the refresh fails, and the restore writes false again; no event is sent.
    if (isChange && !m_engine.awake.refreshConfiguration())
        return restoreClosedLidMode();

    m_appliedKeepAwakeWithClosedLid = isEnabled;
    qCInfo(logShell, "applyKeepAwakeWithClosedLid: %d", isEnabled);
    // Published even without a change, so that a control showing something else is put right.
    publishClosedLidMode();
    if (isChange)
        DovanTelemetryBridge::signalEvent("closed_lid_" + enabledOrDisabled(isEnabled));
}

void DovanActionExecutor::storeCustomDuration(qint64 hours, qint64 seconds)
{
    m_defaults.setAll({{keys::customIntervalHours, clampedCustomHours(hours)}, {keys::customIntervalSeconds, seconds}});
}

void DovanActionExecutor::storeCustomSeconds(qint64 seconds)
{
    // 3600 seconds give 3599 / 3600 + 1 = 1 hour, and 3601 give 3600 / 3600 + 1 = 2. The exact
    // seconds are stored beside the hours.
    constexpr qint64 secondsPerHour = 3600;
    // Rounds up without adding to the seconds, which may be as large as they can get.
    storeCustomDuration((seconds - 1) / secondsPerHour + 1, seconds);
}

void DovanActionExecutor::restoreClosedLidMode()
{
    m_defaults.set(keys::keepAwakeWithClosedLid, m_appliedKeepAwakeWithClosedLid);
    // Withdraws the refused request, which a service that starts later would otherwise grant.
    m_engine.awake.refreshConfiguration();
    publishClosedLidMode();
    qCWarning(logShell, "Unable to apply closed-lid preference until the system override is restored");
}

void DovanActionExecutor::publishClosedLidMode()
{
    m_engine.services.controls.setClosedLidEnabled(m_appliedKeepAwakeWithClosedLid);
    m_engine.services.controls.reload(ControlKind::closedLid);
}

} // namespace dovan
