/*
 * Turns changes of the power source into switching the awake controller on or off, as two stored
 * rules allow. Monitoring loads the rules before it connects to the power signal, and both that
 * signal and switching on a rule end in the same check. Each change of a rule is also mirrored to
 * the shared control state.
 */
#include "Dovan/engine/awake/DovanChargerAutomation.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Dovan/engine/routes/DeepLinkRoute.h"

#include <QLoggingCategory>

namespace dovan {
namespace {
Q_LOGGING_CATEGORY(logCharger, "dovan.charger")
}

DovanChargerAutomation::DovanChargerAutomation(EngineServices services, DovanAwakeController& awakeController)
    : m_services(std::move(services))
    , m_awakeController(awakeController)
{
}

void DovanChargerAutomation::startMonitoring()
{
    for (auto* rule : {&m_activation, &m_deactivation})
        rule->isApplied = m_services.defaults.boolean(rule->key);
    mirrorRules();

    m_wasConnected = isChargerConnected();
    connect(&m_services.power, &platform::PowerSource::changed, this, [this] {
        // A signal that leaves the charger as it was is dropped, so a state the user set by hand
        // since then stays.
        if (std::exchange(m_wasConnected, isChargerConnected()) != isChargerConnected())
            applyRules();
    });
}

void DovanChargerAutomation::setRule(Rule& rule, bool isEnabled)
{
    const bool wasApplied = std::exchange(rule.isApplied, isEnabled);
    m_services.defaults.set(rule.key, isEnabled);
    mirrorRules();
    m_services.controls.reload(ControlKind::charger);
    qCInfo(logCharger, "%s: %d", rule.logName, isEnabled);
    if (isEnabled != wasApplied)
        DovanTelemetryBridge::signalEvent(rule.signalPrefix + enabledOrDisabled(isEnabled));
    // Switching a rule off leaves the present awake state alone.
    if (isEnabled)
        applyRules();
}

void DovanChargerAutomation::mirrorRules()
{
    m_services.controls.setChargerActivate(m_activation.isApplied);
    m_services.controls.setChargerDeactivate(m_deactivation.isApplied);
}

// Connected asks the activation rule, unplugged the deactivation rule. Nothing is signalled when
// the controller is already in the wanted state.
void DovanChargerAutomation::applyRules()
{
    const bool isConnected = isChargerConnected();
    if (!(isConnected ? m_activation : m_deactivation).isApplied || m_awakeController.isActive() == isConnected)
        return;
    signalActionInvoked(isConnected ? DeepLinkAction::activate : DeepLinkAction::deactivate, ActionSource::chargerRule);
    m_awakeController.setActive(isConnected);
}

} // namespace dovan
