#include "Platform/machine/Battery.h"

#include "Platform/machine/KernelFiles.h"

#include <QDir>

#include <algorithm>

namespace platform {
namespace {

std::optional<double> fraction(const QString& folder, const QString& now, const QString& full)
{
    const auto current = readKernelNumber(folder + '/' + now);
    const auto maximum = readKernelNumber(folder + '/' + full);
    if (!current || !maximum || *maximum <= 0)
        return std::nullopt;
    return std::clamp(double(*current) / double(*maximum), 0.0, 1.0);
}

std::optional<double> level(const QString& folder)
{
    if (const auto level = fraction(folder, "energy_now", "energy_full"))
        return level;
    if (const auto level = fraction(folder, "charge_now", "charge_full"))
        return level;
    const auto percent = readKernelNumber(folder + "/capacity");
    return percent ? std::optional(std::clamp(double(*percent) / 100, 0.0, 1.0)) : std::nullopt;
}

} // namespace

std::optional<BatteryReading> readBattery(const QString& supplyFolder)
{
    const QDir supplies(supplyFolder);
    for (const QString& name : supplies.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = supplies.filePath(name);
        if (readKernelText(folder + "/type") != "Battery" || readKernelNumber(folder + "/present") == 0)
            continue;
        const auto found = level(folder);
        if (!found)
            continue;
        const QByteArray status = readKernelText(folder + "/status");
        std::optional<bool> isCharging;
        if (!status.isEmpty() && status != "Unknown")
            isCharging = status == "Charging";
        return BatteryReading{*found, isCharging};
    }
    return std::nullopt;
}

} // namespace platform
