// The charger, the battery and the lid, and the machine going to sleep and waking.
#pragma once

#include <QObject>
#include <QVariantMap>

#include <optional>

namespace platform {

struct BatteryReading {
    /// From 0 to 1.
    double level = 0;
    /// Nothing when the battery does not say.
    std::optional<bool> isCharging;

    bool operator==(const BatteryReading&) const = default;
};

class PowerSource : public QObject {
    Q_OBJECT

public:
    /// UPower and logind. Without them the machine counts as on mains, with no lid.
    static PowerSource& system();

    virtual bool isOnACPower() const = 0;
    /// Nothing on a machine without a lid.
    virtual std::optional<bool> isLidClosed() const = 0;
    /// Whether a display that is not built in is switched on. Read afresh each time.
    virtual bool hasActiveExternalDisplay() const = 0;
    /// Nothing on a machine without a battery, and until watchBattery() has had its first answer.
    virtual std::optional<BatteryReading> battery() const = 0;
    /// Follows the battery from now on. Each change of charge then wakes the program, so only those who show the
    /// battery ask for it.
    virtual void watchBattery() = 0;

signals:
    /// The charger or the lid changed.
    void changed();
    /// Only while the battery is watched.
    void batteryChanged();
    void willSleep();
    void didWake();
};

/// The battery that UPower's display device describes, from its properties. Nothing unless that is a battery
/// that is present.
std::optional<BatteryReading> batteryFromDisplayDevice(const QVariantMap& properties);

/// Looks through the kernel's display connectors, normally in /sys/class/drm.
bool detectActiveExternalDisplay(const QString& connectorFolder);

} // namespace platform
