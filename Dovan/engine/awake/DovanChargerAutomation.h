// Starts keeping awake when the charger is connected and stops when it is pulled, where the user asked for that.
#pragma once

#include "Dovan/engine/awake/DovanAwakeController.h"

namespace dovan {

class DovanChargerAutomation : public QObject {
public:
    DovanChargerAutomation(EngineServices services, DovanAwakeController& awakeController);

    /// The first reading only sets the state from which changes are counted.
    void startMonitoring();

    bool isChargerConnected() const { return m_services.power.isOnACPower(); }

    /// Switching a rule on applies the rules to the present power source at once.
    void setChargerActivateEnabled(bool isEnabled) { setRule(m_activation, isEnabled); }
    void setChargerDeactivateEnabled(bool isEnabled) { setRule(m_deactivation, isEnabled); }

private:
    struct Rule {
        const char* key;
        const char* logName;
        const char* signalPrefix;
        /// Not read from the preference, which the settings window writes before the change arrives here.
        bool isApplied = false;
    };

    void setRule(Rule& rule, bool isEnabled);
    void mirrorRules();
    void applyRules();

    EngineServices m_services;
    DovanAwakeController& m_awakeController;
    Rule m_activation{keys::chargerActivate, "applyChargerActivate", "charger_activate_"};
    Rule m_deactivation{keys::chargerDeactivate, "applyChargerDeactivate", "charger_deactivate_"};
    bool m_wasConnected = false;
};

} // namespace dovan
