#include "Dovan/companion/DovanCompanionSource.h"

#include "DovanDirectControls/DovanDurationPreset.h"

namespace dovan {

DovanCompanionSource::DovanCompanionSource(DovanEngine& engine)
    : m_engine(engine)
    , m_defaults(engine.services.defaults)
{
}

bool DovanCompanionSource::companionDovanEnabled() const
{
    return m_engine.awake.isActive();
}

bool DovanCompanionSource::companionChargerConnected() const
{
    return m_engine.charger.isChargerConnected();
}

bool DovanCompanionSource::companionClosedLidModeEnabled() const
{
    return m_defaults.boolean(keys::keepAwakeWithClosedLid);
}

bool DovanCompanionSource::companionAllowsDisplaySleep() const
{
    return m_defaults.boolean(keys::allowsDisplay);
}

bool DovanCompanionSource::companionDeepControlSimulatingActivity() const
{
    return m_engine.deepAwake.isSimulatingActivity();
}

bool DovanCompanionSource::companionDeepControlPermissionGranted() const
{
    return m_engine.deepAwake.permissionStatus() == DeepAwakePermissionStatus::granted;
}

std::optional<double> DovanCompanionSource::companionActiveDurationSeconds() const
{
    const QDateTime start = m_engine.awake.activationStartDate();
    if (!m_engine.awake.isActive() || !start.isValid())
        return std::nullopt;
    return double(start.msecsTo(m_engine.services.clock.now())) / 1000;
}

QString DovanCompanionSource::companionRemainingTimeDescription() const
{
    return m_engine.awake.remainingTimeDescription();
}

bool DovanCompanionSource::companionPreventsSleep() const
{
    return m_engine.awake.isActive() && m_engine.awake.refusedHold() != platform::HoldKind::idleSleep;
}

void DovanCompanionSource::companionWhenSleepProtectionKnown(std::function<void()> then)
{
    m_engine.awake.whenHoldsAnswered(std::move(then));
}

std::optional<qint64> DovanCompanionSource::companionActiveIntervalIndex() const
{
    return m_defaults.integer(keys::activeInterval);
}

std::optional<qint64> DovanCompanionSource::companionCustomDurationSeconds() const
{
    return m_defaults.integer(keys::customIntervalSeconds);
}

std::optional<qint64> DovanCompanionSource::companionCustomDurationHours() const
{
    return m_defaults.integer(keys::customIntervalHours);
}

std::optional<qint64> DovanCompanionSource::companionStatusIconIndex() const
{
    return m_defaults.integer(keys::iconIndex);
}

std::optional<bool> DovanCompanionSource::companionUseCustomIcon() const
{
    return m_defaults.boolean(keys::useCustom);
}

void DovanCompanionSource::companionSetDovanEnabled(bool isEnabled)
{
    m_engine.awake.setActive(isEnabled);
}

bool DovanCompanionSource::companionSelectDuration(qint64 intervalIndex, std::optional<qint64> customDurationSeconds)
{
    auto* executor = m_engine.actions.executor();
    if (!executor)
        return false;
    executor->dovanSelectInterval(intervalIndex, customDurationSeconds);
    if (m_defaults.integer(keys::activeInterval) != intervalIndex)
        return false;
    if (intervalIndex == customIntervalIndex && customDurationSeconds)
        return m_defaults.integer(keys::customIntervalSeconds) == *customDurationSeconds;
    return true;
}

bool DovanCompanionSource::companionSetDeepControlEnabled(bool isEnabled)
{
    auto* executor = m_engine.actions.executor();
    if (!executor)
        return false;
    executor->dovanSetDeepAwakeEnabled(isEnabled);
    return m_defaults.boolean(keys::deepAwakeEnabled) == isEnabled;
}

bool DovanCompanionSource::companionSetClosedLidModeEnabled(bool isEnabled)
{
    if (auto* executor = m_engine.actions.executor())
        executor->dovanSetClosedLidEnabled(isEnabled);
    else
        applyClosedLidModeDirectly(isEnabled);
    return m_defaults.boolean(keys::keepAwakeWithClosedLid) == isEnabled;
}

void DovanCompanionSource::applyClosedLidModeDirectly(bool isEnabled)
{
    const bool previous = m_defaults.boolean(keys::keepAwakeWithClosedLid);
    m_defaults.set(keys::keepAwakeWithClosedLid, isEnabled);
    m_engine.services.controls.setClosedLidEnabled(isEnabled);
    m_engine.services.controls.reload(ControlKind::closedLid);
    if (m_engine.awake.refreshConfiguration())
        return;
    m_defaults.set(keys::keepAwakeWithClosedLid, previous);
    m_engine.services.controls.setClosedLidEnabled(previous);
    m_engine.services.controls.reload(ControlKind::closedLid);
    m_engine.awake.refreshConfiguration();
}

bool DovanCompanionSource::companionSetAllowsDisplaySleep(bool isAllowed)
{
    // The controller takes its holds again as soon as the setting changes. A success means that it also got them:
    // a setting that the desktop ignores is no success.
    m_engine.deepAwake.applyAllowsDisplaySleep(isAllowed);
    const bool isStored = m_defaults.boolean(keys::allowsDisplay) == isAllowed;
    return isStored && (!m_engine.awake.isActive() || m_engine.awake.hasConfirmedSleepProtection());
}

} // namespace dovan
