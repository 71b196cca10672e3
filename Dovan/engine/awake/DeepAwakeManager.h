// Deep Control: while Dovan is active, keeps the session from looking idle by nudging the pointer.
#pragma once

#include "Dovan/engine/awake/EngineServices.h"
#include "Dovan/engine/settings/PreferencesManager.h"

namespace dovan {

enum class DeepAwakePermissionStatus { notRequested, denied, granted };

class DeepAwakeManager : public QObject {
    Q_OBJECT

public:
    /// Deep Control and "Allow Display Sleep" exclude each other; the hint says which one gave way.
    enum class SleepPreferenceHint { deepControlTurnedOff, displaySleepTurnedOff };

    static QString message(SleepPreferenceHint hint);

    DeepAwakeManager(EngineServices services, PreferencesManager& preferences);

    /// Later calls do nothing.
    void start();

    bool isEnabled() const { return m_services.defaults.boolean(keys::deepAwakeEnabled); }
    void setEnabled(bool isEnabled);
    /// Whether Dovan is keeping the machine awake.
    bool isAppActive() const { return m_isAppActive; }
    /// From the first nudge until the user is back.
    bool isSimulatingActivity() const { return m_lastNudge.has_value(); }

    DeepAwakePermissionStatus permissionStatus() const { return m_permissionStatus; }
    /// Why the permission cannot be had on this session, known before anyone asks.
    platform::UserInput::AccessLack accessLack() const { return m_services.input.accessLack(); }
    void refreshPermission();
    /// There is nobody to ask on Linux: afterwards the status is `granted` on X11 and `denied` elsewhere.
    void requestPermission();

    void applyAllowsDisplaySleep(bool isAllowed);

    /// Clears itself after a few seconds.
    std::optional<SleepPreferenceHint> sleepPreferenceHint() const { return m_hint; }
    void showSleepPreferenceHint(SleepPreferenceHint hint);
    void clearSleepPreferenceHint();

signals:
    /// Any of the values above may have changed.
    void changed();

private:
    DeepAwakePermissionStatus readPermission() const;
    void updateSimulation();
    void checkPresence();
    void setLastNudge(std::optional<platform::Duration> time);

    EngineServices m_services;
    PreferencesManager& m_preferences;
    bool m_isStarted = false;
    bool m_isAppActive = false;
    DeepAwakePermissionStatus m_permissionStatus = DeepAwakePermissionStatus::notRequested;
    std::optional<platform::Duration> m_lastNudge;
    std::optional<SleepPreferenceHint> m_hint;
    platform::Timer m_presenceTimer;
    platform::Timer m_hintTimer;
};

} // namespace dovan
