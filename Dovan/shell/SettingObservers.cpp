/*
 * Connects settings notifications, and screens that come or go, to the code that acts on them.
 * Numeric values pass through one filter and are then stored, or handed to the engine, the
 * executor or the status item. The handlers hold references to these objects, which therefore have
 * to live as long as a handler can still be called.
 */
#include "Dovan/shell/SettingObservers.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Dovan/shell/ShellLog.h"

#include <QGuiApplication>
#include <QScreen>

namespace dovan {
namespace {

// Goes by the type held, not by whether it could be converted: a string "1" is ignored.
bool isNumber(const QVariant& value)
{
    return QList<int>{QMetaType::Bool, QMetaType::Int, QMetaType::LongLong, QMetaType::Double}.contains(value.typeId());
}

} // namespace

void registerSettingObservers(DovanEngine& engine, DovanActionExecutor& executor, DovanStatusItemController& statusItem)
{
    using namespace notifications;
    // Handlers that take a bool get the number converted, so 0 is off and any other value is on.
    const auto on = [&](const char* name, std::function<void(qint64)> handler) {
        engine.services.center.observe(name, &executor, [handler = std::move(handler)](const QVariant& value) {
            if (isNumber(value))
                handler(value.toLongLong());
        });
    };
    // The returned handler keeps the two pointers, not copies of their text, so pass literals or
    // constants that last.
    const auto storing = [&engine](const char* key, const char* logName) {
        return [&engine, key, logName](bool isOn) {
            engine.services.defaults.set(key, isOn);
            qCInfo(logShell, "%s: %d", logName, isOn);
        };
    };

    on(didChangeBehavior, storing(keys::behavior, "applyBehavior"));
    on(didChangeShowWindow, storing(keys::showWindow, "applyShowWindowAtLogin"));
    on(didChangeShowNotification, storing(keys::showNotification, "applyShowNotification"));
    on(didChangeLaunchActivate, [store = storing(keys::launchActivate, "applyLaunchActivate")](bool isOn) {
        store(isOn);
        DovanTelemetryBridge::signalEvent("launch_activate_" + enabledOrDisabled(isOn));
    });
    on(didChangeAllowsDisplaySleep, [&](bool isAllowed) {
        engine.deepAwake.applyAllowsDisplaySleep(isAllowed);
        qCInfo(logShell, "applyAllowsDisplaySleep: %d", isAllowed);
    });
    on(didChangeKeepAwakeWithClosedLid, [&](bool isOn) { executor.applyClosedLidMode(isOn); });
    on(didChangeChargerActivate, [&](bool isOn) { executor.dovanSetChargerActivateEnabled(isOn); });
    on(didChangeChargerDeactivate, [&](bool isOn) { executor.dovanSetChargerDeactivateEnabled(isOn); });
    on(didChangeIconIndex, [&](qint64 index) { statusItem.setIconIndex(index); });
    on(didChangeUseCustomIcon, [&](bool isOn) { statusItem.setUseCustomIcon(isOn); });
    // Bypasses `on`, whose filter would drop a notification that carries no number; the value is
    // not used here.
    engine.services.center.observe(didChangeCustomIconImages, &executor,
                                   [&](const QVariant&) { statusItem.refreshIcon(); });
    on(didChangeActiveInterval, [&](qint64 index) { executor.applyActiveInterval(index); });
    on(didChangeCustomIntervalHours, [&](qint64 hours) { executor.applyCustomIntervalHours(hours); });

    // With the executor as context, Qt drops both connections when it is destroyed.
    for (const auto screenChange : {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved})
        QObject::connect(qGuiApp, screenChange, &executor, [&] { engine.awake.reevaluateNativeHandover(); });
}

} // namespace dovan
