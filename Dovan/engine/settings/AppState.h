// The settings as one settings window reads and edits them.
#pragma once

#include "Dovan/engine/settings/SettingKeys.h"
#include "Platform/events/NotificationCenter.h"
#include "Platform/preferences/PreferenceStore.h"

namespace dovan {

/// It keeps no copies, so it always shows what is stored, and a change made elsewhere is never announced again.
/// Every assignment, also of an unchanged value, is stored and announced; the shell then applies it to the engine.
class AppState : public QObject {
    Q_OBJECT

public:
    AppState(platform::PreferenceStore& defaults, platform::NotificationCenter& center, bool isActive,
             QObject* parent = nullptr);

    platform::PreferenceStore& defaults() const { return m_defaults; }

    bool isActive() const { return m_isActive; }
    bool launchActivate() const { return m_defaults.boolean(keys::launchActivate); }
    bool launchAtLogin() const { return m_defaults.boolean(keys::loginStart); }
    bool showWindow() const { return m_defaults.boolean(keys::showWindow); }
    bool showNotification() const { return m_defaults.boolean(keys::showNotification); }
    bool behavior() const { return m_defaults.boolean(keys::behavior); }
    bool allowsDisplaySleep() const { return m_defaults.boolean(keys::allowsDisplay); }
    bool keepAwakeWithClosedLid() const { return m_defaults.boolean(keys::keepAwakeWithClosedLid); }
    bool chargerActivate() const { return m_defaults.boolean(keys::chargerActivate); }
    bool chargerDeactivate() const { return m_defaults.boolean(keys::chargerDeactivate); }
    bool useCustomIcon() const { return m_defaults.boolean(keys::useCustom); }
    int iconIndex() const { return int(m_defaults.integer(keys::iconIndex)); }
    int activeInterval() const { return int(m_defaults.integer(keys::activeInterval)); }
    int customIntervalHours() const;

    void setLaunchActivate(bool isOn);
    void setLaunchAtLogin(bool isOn);
    void setShowWindow(bool isOn);
    void setShowNotification(bool isOn);
    void setBehavior(bool isOn);
    void setAllowsDisplaySleep(bool isOn);
    void setKeepAwakeWithClosedLid(bool isOn);
    void setChargerActivate(bool isOn);
    void setChargerDeactivate(bool isOn);
    void setUseCustomIcon(bool isOn);
    void setIconIndex(int index);
    void setActiveInterval(int index);
    void setCustomIntervalHours(int hours);

    /// Tells the shell that the stored pair of custom icons was replaced or removed.
    void notifyCustomIconImagesChanged();

signals:
    /// Some value may differ from before, whoever changed it.
    void changed();

private:
    struct Setting {
        const char* name;
        const char* key;
        const char* notification;
        /// For the switches whose changes are counted.
        const char* analyticsName = nullptr;
    };

    void assign(const Setting& setting, const QVariant& value);

    platform::PreferenceStore& m_defaults;
    platform::NotificationCenter& m_center;
    bool m_isActive;
};

} // namespace dovan
