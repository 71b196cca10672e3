// The picture of this machine that companions display.
#pragma once

#include "Dovan/protocol/CompanionMessageType.h"
#include "Dovan/protocol/DeepUnlockCoding.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace dovan {

enum class CompanionChargingState { charging, connected, battery, unknown };
enum class CompanionDeepControlState { unavailable, notSetup, disabled, enabled, active };
enum class CompanionDisplayState { unknown, on, dimmed, off };
enum class CompanionThermalState { nominal, fair, serious, critical, unknown };
enum class CompanionStatusIconStyle { dovan, leaf, caffein, unknown };
enum class CompanionRemoteControlCapability { dovan, deepControl, closedLidMode };

constexpr auto rawValues(CompanionChargingState)
{
    return std::array{"charging", "connected", "battery", "unknown"};
}

constexpr auto rawValues(CompanionDeepControlState)
{
    return std::array{"unavailable", "notSetup", "disabled", "enabled", "active"};
}

constexpr auto rawValues(CompanionDisplayState)
{
    return std::array{"unknown", "on", "dimmed", "off"};
}

constexpr auto rawValues(CompanionThermalState)
{
    return std::array{"nominal", "fair", "serious", "critical", "unknown"};
}

/// Companions expect "caffein", without the final e.
constexpr auto rawValues(CompanionStatusIconStyle)
{
    return std::array{"dovan", "leaf", "caffein", "unknown"};
}

constexpr auto rawValues(CompanionRemoteControlCapability)
{
    return std::array{"dovan", "deepControl", "closedLidMode"};
}

/// docs/companion-protocol.md says what each field means.
struct CompanionStatusSnapshotPayload {
    static constexpr auto messageType = CompanionMessageType::statusSnapshot;

    bool dovanEnabled = false;
    /// The charger is connected.
    bool macConnected = false;
    std::optional<bool> powerSourceConnected;
    std::optional<double> batteryLevel;
    std::optional<bool> isCharging;
    CompanionChargingState chargingState = CompanionChargingState::unknown;
    std::optional<double> activeDurationSeconds;
    QString remainingTimeDescription = "Inactive";
    std::optional<qint64> activeIntervalIndex;
    std::optional<qint64> customDurationSeconds;
    std::optional<qint64> customDurationHours;
    std::optional<bool> allowsDisplaySleep;
    bool supportsDurationSelection = false;
    bool closedLidModeAvailable = false;
    bool closedLidModeEnabled = false;
    std::optional<bool> isLidClosed;
    std::optional<bool> nativeClamshellEligible;
    CompanionDeepControlState deepControlState = CompanionDeepControlState::unavailable;
    CompanionDisplayState displayState = CompanionDisplayState::unknown;
    std::optional<double> displayBrightnessLevel;
    std::optional<qint64> storageFreeBytes;
    std::optional<qint64> storageTotalBytes;
    std::optional<qint64> memoryFreeBytes;
    std::optional<qint64> memoryTotalBytes;
    std::optional<double> cpuTemperatureC;
    std::optional<double> gpuTemperatureC;
    std::optional<CompanionThermalState> thermalState;
    QDateTime lastUpdated;
    QString macName;
    CompanionStatusIconStyle statusIconStyle = CompanionStatusIconStyle::dovan;
    QList<CompanionRemoteControlCapability> remoteControlCapabilities;
    std::optional<DeepUnlockStatus> unlockStatus;
    bool supportsDirectDownload = false;
    std::optional<double> outputVolumeLevel;
    bool supportsOutputVolumeControl = false;
    bool supportsDisplayBrightnessControl = false;

    /// What `isCharging`, `macConnected` and `batteryLevel` add up to.
    CompanionChargingState derivedChargingState() const
    {
        if (isCharging == true)
            return CompanionChargingState::charging;
        if (macConnected)
            return CompanionChargingState::connected;
        return batteryLevel ? CompanionChargingState::battery : CompanionChargingState::unknown;
    }
};

/// A third argument is what a reader assumes when the key is missing.
void codeFields(auto& coder, CompanionStatusSnapshotPayload& snapshot)
{
    coder.field("dovanEnabled", snapshot.dovanEnabled);
    coder.field("macConnected", snapshot.macConnected);
    coder.field("powerSourceConnected", snapshot.powerSourceConnected);
    coder.field("batteryLevel", snapshot.batteryLevel);
    coder.field("isCharging", snapshot.isCharging);
    coder.field("chargingState", snapshot.chargingState, snapshot.derivedChargingState());
    coder.field("activeDurationSeconds", snapshot.activeDurationSeconds);
    coder.field("remainingTimeDescription", snapshot.remainingTimeDescription, "Inactive");
    coder.field("activeIntervalIndex", snapshot.activeIntervalIndex);
    coder.field("customDurationSeconds", snapshot.customDurationSeconds);
    coder.field("customDurationHours", snapshot.customDurationHours);
    coder.field("allowsDisplaySleep", snapshot.allowsDisplaySleep);
    coder.field("supportsDurationSelection", snapshot.supportsDurationSelection, false);
    coder.field("closedLidModeAvailable", snapshot.closedLidModeAvailable);
    coder.field("closedLidModeEnabled", snapshot.closedLidModeEnabled);
    coder.field("isLidClosed", snapshot.isLidClosed);
    coder.field("nativeClamshellEligible", snapshot.nativeClamshellEligible);
    coder.field("deepControlState", snapshot.deepControlState);
    coder.field("displayState", snapshot.displayState);
    coder.field("displayBrightnessLevel", snapshot.displayBrightnessLevel);
    coder.field("storageFreeBytes", snapshot.storageFreeBytes);
    coder.field("storageTotalBytes", snapshot.storageTotalBytes);
    coder.field("memoryFreeBytes", snapshot.memoryFreeBytes);
    coder.field("memoryTotalBytes", snapshot.memoryTotalBytes);
    coder.field("cpuTemperatureC", snapshot.cpuTemperatureC);
    coder.field("gpuTemperatureC", snapshot.gpuTemperatureC);
    coder.field("thermalState", snapshot.thermalState);
    coder.field("lastUpdated", snapshot.lastUpdated);
    coder.field("macName", snapshot.macName);
    coder.field("statusIconStyle", snapshot.statusIconStyle, CompanionStatusIconStyle::dovan);
    coder.field("remoteControlCapabilities", snapshot.remoteControlCapabilities,
                {CompanionRemoteControlCapability::dovan});
    coder.field("unlockStatus", snapshot.unlockStatus);
    coder.field("supportsDirectDownload", snapshot.supportsDirectDownload, false);
    coder.field("outputVolumeLevel", snapshot.outputVolumeLevel);
    coder.field("supportsOutputVolumeControl", snapshot.supportsOutputVolumeControl, false);
    coder.field("supportsDisplayBrightnessControl", snapshot.supportsDisplayBrightnessControl, false);
}

} // namespace dovan
