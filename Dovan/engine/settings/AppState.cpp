#include "Dovan/engine/settings/AppState.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "DovanDirectControls/DovanDurationPreset.h"

#include <QLoggingCategory>

namespace dovan {
namespace {
Q_LOGGING_CATEGORY(logSettings, "dovan.settings")
}

AppState::AppState(platform::PreferenceStore& defaults, platform::NotificationCenter& center, bool isActive,
                   QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_center(center)
    , m_isActive(isActive)
{
    connect(&defaults, &platform::PreferenceStore::changed, this, &AppState::changed);
    center.observe(notifications::didChangeActive, this, [this](const QVariant& value) {
        m_isActive = value.toBool();
        emit changed();
    });
}

int AppState::customIntervalHours() const
{
    return clampedCustomHours(m_defaults.integer(keys::customIntervalHours));
}

void AppState::setLaunchActivate(bool isOn)
{
    assign({"launchActivate", keys::launchActivate, notifications::didChangeLaunchActivate}, isOn);
}

void AppState::setLaunchAtLogin(bool isOn)
{
    assign({"launchAtLogin", keys::loginStart, nullptr, "launch_at_login"}, isOn);
}

void AppState::setShowWindow(bool isOn)
{
    assign({"showWindow", keys::showWindow, notifications::didChangeShowWindow}, isOn);
}

void AppState::setShowNotification(bool isOn)
{
    assign({"showNotification", keys::showNotification, notifications::didChangeShowNotification, "mac_notifications"},
           isOn);
}

void AppState::setBehavior(bool isOn)
{
    assign({"behavior", keys::behavior, notifications::didChangeBehavior, "primary_click_action"}, isOn);
}

void AppState::setAllowsDisplaySleep(bool isOn)
{
    assign(
        {"allowsDisplaySleep", keys::allowsDisplay, notifications::didChangeAllowsDisplaySleep, "allow_display_sleep"},
        isOn);
}

void AppState::setKeepAwakeWithClosedLid(bool isOn)
{
    assign({"keepAwakeWithClosedLid", keys::keepAwakeWithClosedLid, notifications::didChangeKeepAwakeWithClosedLid},
           isOn);
}

void AppState::setChargerActivate(bool isOn)
{
    assign({"chargerActivate", keys::chargerActivate, notifications::didChangeChargerActivate}, isOn);
}

void AppState::setChargerDeactivate(bool isOn)
{
    assign({"chargerDeactivate", keys::chargerDeactivate, notifications::didChangeChargerDeactivate}, isOn);
}

void AppState::setUseCustomIcon(bool isOn)
{
    assign({"useCustomIcon", keys::useCustom, notifications::didChangeUseCustomIcon}, isOn);
}

void AppState::setIconIndex(int index)
{
    assign({"iconIndex", keys::iconIndex, notifications::didChangeIconIndex}, index);
}

void AppState::setActiveInterval(int index)
{
    assign({"activeInterval", keys::activeInterval, notifications::didChangeActiveInterval}, index);
}

void AppState::setCustomIntervalHours(int hours)
{
    assign({"customIntervalHours", keys::customIntervalHours, notifications::didChangeCustomIntervalHours}, hours);
}

void AppState::notifyCustomIconImagesChanged()
{
    m_center.post(notifications::didChangeCustomIconImages, true);
}

void AppState::assign(const Setting& setting, const QVariant& value)
{
    const auto previous = m_defaults.value(setting.key);
    m_defaults.set(setting.key, value);
    qCInfo(logSettings, "%s: %s -> %s", setting.name, qPrintable(previous.toString()), qPrintable(value.toString()));
    if (setting.notification)
        m_center.post(setting.notification, value);
    if (setting.analyticsName && previous.toBool() != value.toBool()) {
        DovanTelemetryBridge::signalEvent(
            "setting_changed", {{"setting", setting.analyticsName}, {"value", enabledOrDisabled(value.toBool())}});
    }
}

} // namespace dovan
