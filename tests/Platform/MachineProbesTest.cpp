#include "Platform/files/Files.h"
#include "Platform/machine/Capacity.h"
#include "Platform/machine/MemoryPressure.h"
#include "Platform/machine/ThermalMonitor.h"
#include "Platform/power/PowerSource.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace platform {
namespace {

struct MachineProbes : testing::Test {
    void write(const QString& name, const QByteArray& text) const
    {
        ASSERT_TRUE(writeFileAtomically(folder.filePath(name), text + '\n'));
    }

    QTemporaryDir folder;
};

TEST_F(MachineProbes, TheHottestZoneDecidesAndOnlyChangesAreAnnounced)
{
    ThermalMonitor monitor(folder.path());
    EXPECT_EQ(monitor.state(), ThermalState::nominal);
    QList<ThermalState> announced;
    QObject::connect(&monitor, &ThermalMonitor::changed, [&](ThermalState state) { announced << state; });

    write("thermal_zone0/temp", "40000");
    write("thermal_zone0/trip_point_0_type", "passive");
    write("thermal_zone0/trip_point_0_temp", "-274000");
    write("thermal_zone1/trip_point_0_type", "passive");
    write("thermal_zone1/trip_point_0_temp", "80000");
    write("thermal_zone1/trip_point_1_type", "critical");
    write("thermal_zone1/trip_point_1_temp", "105000");
    for (const char* temperature : {"50000", "72000", "75000", "80000", "101000", "unreadable"}) {
        write("thermal_zone1/temp", temperature);
        monitor.refresh();
    }
    using enum ThermalState;
    EXPECT_THAT(announced, testing::ElementsAre(fair, serious, critical, nominal));
}

TEST_F(MachineProbes, CapacitiesAreConsistentOrAbsent)
{
    const std::pair<QByteArray, Capacity> cases[] = {
        {"MemTotal:   8000000000 kB\nMemFree: 1 kB\nMemAvailable:  2 kB", {2048, 8'192'000'000'000}},
        {"MemTotal: 1 kB\nMemAvailable: 2 kB", {1024, 1024}},
        {"MemTotal: 1 kB", {std::nullopt, 1024}},
        {"MemTotal: 0 kB\nMemAvailable: 2 kB", {}},
    };
    for (const auto& [text, expected] : cases) {
        write("meminfo", text);
        EXPECT_EQ(readMemoryCapacity(folder.filePath("meminfo")), expected) << text.constData();
    }
    EXPECT_GT(readMemoryCapacity().freeBytes, 0);
    EXPECT_GT(readStorageCapacity(folder.path()).freeBytes, 0);
    EXPECT_EQ(readStorageCapacity(folder.filePath("absent")), Capacity{});
}

TEST_F(MachineProbes, OnlyAnEnabledSocketCountsAsAnExternalDisplay)
{
    const auto hasExternalDisplay = [this] { return detectActiveExternalDisplay(folder.path()); };
    write("card0-eDP-1/enabled", "enabled");
    write("card0-Writeback-1/enabled", "enabled");
    write("card0-HDMI-A-1/enabled", "disabled");
    EXPECT_FALSE(hasExternalDisplay());
    write("card1-DP-2/enabled", "enabled");
    EXPECT_TRUE(hasExternalDisplay());
    EXPECT_FALSE(detectActiveExternalDisplay(folder.filePath("absent")));
}

TEST(UPowerBattery, OnlyAPresentBatteryWithAChargeCountsAndAnUnknownStateSaysNothingOfCharging)
{
    const QVariantMap battery{{"Type", 2u}, {"IsPresent", true}, {"Percentage", 80.0}, {"State", 1u}};
    const auto with = [&battery](const QString& key, const QVariant& value) {
        auto properties = battery;
        properties.insert(key, value);
        return properties;
    };
    const std::pair<QVariantMap, std::optional<BatteryReading>> cases[] = {
        {battery, BatteryReading{0.8, true}},
        {with("State", 2u), BatteryReading{0.8, false}},
        {with("State", 5u), BatteryReading{0.8, false}},
        {with("State", 0u), BatteryReading{0.8, std::nullopt}},
        {with("Percentage", 104.0), BatteryReading{1, true}},
        // A desktop without a battery still has a display device, of no kind.
        {with("Type", 0u), std::nullopt},
        {with("IsPresent", false), std::nullopt},
        {with("Percentage", QVariant()), std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [properties, expected] : cases)
        EXPECT_EQ(batteryFromDisplayDevice(properties), expected) << QDebug::toString(properties).toStdString();
}

TEST(MemoryPressure, TheKernelTakesItsTriggersWhereItHasThem)
{
    if (!QFile::exists("/proc/pressure/memory"))
        GTEST_SKIP() << "This kernel reports no pressure stalls";
    EXPECT_TRUE(MemoryPressure().isWatching());
    EXPECT_FALSE(MemoryPressure("/proc/meminfo").isWatching());
}

} // namespace
} // namespace platform
