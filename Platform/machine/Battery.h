// The machine's battery, as the kernel reports it.
#pragma once

#include <QString>

#include <optional>

namespace platform {

struct BatteryReading {
    /// From 0 to 1.
    double level = 0;
    /// Nothing when the kernel does not say.
    std::optional<bool> isCharging;
};

/// The first battery that is present, normally in /sys/class/power_supply. Nothing on a machine without one.
std::optional<BatteryReading> readBattery(const QString& supplyFolder = "/sys/class/power_supply");

} // namespace platform
