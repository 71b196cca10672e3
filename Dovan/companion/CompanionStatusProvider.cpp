#include "Dovan/companion/CompanionStatusProvider.h"

#include "Dovan/engine/settings/SettingKeys.h"
#include "Dovan/protocol/CompanionWireTexts.h"
#include "Platform/machine/Capacity.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace dovan {
namespace {

constexpr std::array announcedNotifications{
    DeepUnlockService::didChangeNotification,    notifications::didChangeActive,
    notifications::didChangeAllowsDisplaySleep,  notifications::didChangeKeepAwakeWithClosedLid,
    notifications::didChangeDeepAwakeSimulation, notifications::didChangeSleepProtection,
};

CompanionThermalState thermalState(platform::ThermalState state)
{
    switch (state) {
    case platform::ThermalState::nominal: return CompanionThermalState::nominal;
    case platform::ThermalState::fair: return CompanionThermalState::fair;
    case platform::ThermalState::serious: return CompanionThermalState::serious;
    case platform::ThermalState::critical: return CompanionThermalState::critical;
    }
    return CompanionThermalState::unknown;
}

CompanionStatusIconStyle iconStyle(std::optional<bool> usesCustomIcon, std::optional<qint64> index)
{
    if (usesCustomIcon == true)
        return CompanionStatusIconStyle::unknown;
    switch (index.value_or(0)) {
    case 0: return CompanionStatusIconStyle::dovan;
    case 1: return CompanionStatusIconStyle::leaf;
    case 2: return CompanionStatusIconStyle::caffein;
    default: return CompanionStatusIconStyle::unknown;
    }
}

const QList<CompanionRemoteControlCapability> allCapabilities{CompanionRemoteControlCapability::dovan,
                                                              CompanionRemoteControlCapability::deepControl,
                                                              CompanionRemoteControlCapability::closedLidMode};

} // namespace

/// The preferences whose change the snapshot shows. Others come and go without a word to companions.
struct CompanionStatusProvider::Fingerprint {
    bool allowsDisplaySleep = false;
    bool keepAwakeWithClosedLid = false;
    qint64 activeInterval = 0;
    qint64 customIntervalHours = 0;
    qint64 customIntervalSeconds = 0;
    qint64 iconIndex = 0;
    bool useCustomIcon = false;
    bool deepAwakeEnabled = false;
    bool deepAwakePermissionPrompted = false;

    bool operator==(const Fingerprint&) const = default;
};

CompanionStatusProvider::CompanionStatusProvider(CompanionStatusServices services, CompanionStatusSource* source)
    : m_services(std::move(services))
    , m_source(source)
    , m_fingerprint(std::make_shared<Fingerprint>(readFingerprint()))
{
    const auto announce = [this] { emit snapshotDue(); };
    for (const char* name : announcedNotifications)
        m_services.center.observe(name, this, [announce](const QVariant&) { announce(); });
    connect(&m_services.thermal, &platform::ThermalMonitor::changed, this, announce);
    connect(&m_services.defaults, &platform::PreferenceStore::changed, this, [this] {
        if (const Fingerprint next = readFingerprint(); next != *m_fingerprint) {
            *m_fingerprint = next;
            emit snapshotDue();
        }
    });
    connect(&m_services.power, &platform::PowerSource::changed, this, announce);
    connect(&m_services.power, &platform::PowerSource::batteryChanged, this, announce);
    m_services.power.watchBattery();
    connect(&m_services.power, &platform::PowerSource::didWake, this, announce);
    for (const auto screenChange : {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved}) {
        if (qGuiApp)
            connect(qGuiApp, screenChange, this, announce);
    }
}

CompanionStatusProvider::Fingerprint CompanionStatusProvider::readFingerprint() const
{
    const auto& defaults = m_services.defaults;
    return {defaults.boolean(keys::allowsDisplay),
            defaults.boolean(keys::keepAwakeWithClosedLid),
            defaults.integer(keys::activeInterval),
            defaults.integer(keys::customIntervalHours),
            defaults.integer(keys::customIntervalSeconds),
            defaults.integer(keys::iconIndex),
            defaults.boolean(keys::useCustom),
            defaults.boolean(keys::deepAwakeEnabled),
            defaults.boolean(keys::deepAwakePermissionPrompted)};
}

CompanionStatusSnapshotPayload CompanionStatusProvider::makeStatusSnapshot() const
{
    if (!m_source)
        return fallbackSnapshot();
    const CompanionStatusSource& source = *m_source;
    auto& power = m_services.power;

    CompanionStatusSnapshotPayload snapshot;
    snapshot.dovanEnabled = source.companionDovanEnabled();
    snapshot.macConnected = source.companionChargerConnected();
    snapshot.powerSourceConnected = snapshot.macConnected;
    if (const auto battery = power.battery()) {
        snapshot.batteryLevel = battery->level;
        snapshot.isCharging = battery->isCharging;
    }
    snapshot.chargingState = snapshot.derivedChargingState();
    snapshot.activeDurationSeconds = source.companionActiveDurationSeconds();
    snapshot.remainingTimeDescription = source.companionRemainingTimeDescription();
    snapshot.activeIntervalIndex = source.companionActiveIntervalIndex();
    snapshot.customDurationSeconds = source.companionCustomDurationSeconds();
    snapshot.customDurationHours = source.companionCustomDurationHours();
    snapshot.allowsDisplaySleep = source.companionAllowsDisplaySleep();
    snapshot.supportsDurationSelection = true;

    const std::optional<bool> isLidClosed = power.isLidClosed();
    snapshot.closedLidModeAvailable = isLidClosed.has_value();
    snapshot.closedLidModeEnabled = source.companionClosedLidModeEnabled();
    snapshot.isLidClosed = isLidClosed;
    if (isLidClosed)
        snapshot.nativeClamshellEligible = power.hasActiveExternalDisplay() && power.isOnACPower();
    snapshot.deepControlState = deepControlState();
    if (isLidClosed == true && *snapshot.allowsDisplaySleep)
        snapshot.displayState = CompanionDisplayState::dimmed;
    else
        snapshot.displayState =
            *snapshot.allowsDisplaySleep ? CompanionDisplayState::unknown : CompanionDisplayState::on;

    snapshot.displayBrightnessLevel = m_services.outputs.readDisplayBrightnessLevel();
    snapshot.supportsDisplayBrightnessControl = snapshot.displayBrightnessLevel.has_value();
    const auto storage = platform::readStorageCapacity(m_services.homeFolder);
    snapshot.storageFreeBytes = storage.freeBytes;
    snapshot.storageTotalBytes = storage.totalBytes;
    const auto memory = platform::readMemoryCapacity(m_services.memoryInfoPath);
    snapshot.memoryFreeBytes = memory.freeBytes;
    snapshot.memoryTotalBytes = memory.totalBytes;
    snapshot.thermalState = thermalState(m_services.thermal.state());
    snapshot.lastUpdated = m_services.clock.now();
    snapshot.macName = macName();
    snapshot.statusIconStyle = iconStyle(source.companionUseCustomIcon(), source.companionStatusIconIndex());
    snapshot.remoteControlCapabilities = allCapabilities;
    if (!m_unlockDeviceID.isEmpty())
        snapshot.unlockStatus = m_services.deepUnlock.status(m_unlockDeviceID);
    snapshot.supportsDirectDownload = true;
    snapshot.outputVolumeLevel = m_services.outputs.readOutputVolumeLevel();
    snapshot.supportsOutputVolumeControl = snapshot.outputVolumeLevel.has_value();
    return snapshot;
}

CompanionStatusSnapshotPayload CompanionStatusProvider::fallbackSnapshot() const
{
    CompanionStatusSnapshotPayload snapshot;
    snapshot.powerSourceConnected = false;
    snapshot.remainingTimeDescription = "Inactive";
    snapshot.supportsDurationSelection = true;
    snapshot.thermalState = CompanionThermalState::unknown;
    snapshot.lastUpdated = m_services.clock.now();
    snapshot.macName = macName();
    snapshot.remoteControlCapabilities = allCapabilities;
    return snapshot;
}

CompanionDeepControlState CompanionStatusProvider::deepControlState() const
{
    // Set up means what the settings show: access to this session's input. Having once asked for it is not enough,
    // and a desktop that never asks still grants it.
    if (!m_source->companionDeepControlPermissionGranted())
        return CompanionDeepControlState::notSetup;
    if (!m_services.defaults.boolean(keys::deepAwakeEnabled))
        return CompanionDeepControlState::disabled;
    const bool isActive = m_source->companionDovanEnabled() && m_source->companionDeepControlSimulatingActivity();
    return isActive ? CompanionDeepControlState::active : CompanionDeepControlState::enabled;
}

QString CompanionStatusProvider::macName() const
{
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? QString(wireText::fallbackMacName) : name;
}

} // namespace dovan
