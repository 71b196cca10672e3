#include "tests/Dovan/companion/relay/RelayFixture.h"

#include <gmock/gmock.h>

using namespace dovan;

namespace {

TEST(CompanionStatusProvider, ShowsTheBatteryThatTheDesktopReportsAndAnnouncesEachChangeOfIt)
{
    test::RelayFixture fixture;
    int announced = 0;
    QObject::connect(&fixture.provider, &CompanionStatusProvider::snapshotDue, [&] { ++announced; });
    EXPECT_EQ(fixture.provider.makeStatusSnapshot().chargingState, CompanionChargingState::unknown);

    struct Case {
        platform::BatteryReading reading;
        CompanionChargingState state;
    };
    const Case cases[] = {
        {{0.8, true}, CompanionChargingState::charging},
        {{0.42, false}, CompanionChargingState::battery},
        {{0.42, std::nullopt}, CompanionChargingState::battery},
    };
    for (const auto& [reading, state] : cases) {
        fixture.unlock.power.setBattery(reading);
        const auto snapshot = fixture.provider.makeStatusSnapshot();
        EXPECT_EQ(snapshot.batteryLevel, reading.level);
        EXPECT_EQ(snapshot.isCharging, reading.isCharging);
        EXPECT_EQ(snapshot.chargingState, state);
    }
    EXPECT_EQ(announced, 3);
}

TEST(CompanionStatusProvider, CallsDeepControlSetUpWhenItsSettingsDoAndNotForHavingOnceAsked)
{
    test::RelayFixture fixture;
    auto& source = fixture.source;
    struct Case {
        bool isGranted;
        bool wasPrompted;
        bool isEnabled;
        bool isActive;
        CompanionDeepControlState state;
    };
    using enum CompanionDeepControlState;
    const Case cases[] = {
        {false, false, false, false, notSetup}, {false, true, true, true, notSetup},
        {true, false, false, false, disabled},  {true, false, true, false, enabled},
        {true, true, true, false, enabled},     {true, false, true, true, active},
    };
    for (const auto& [isGranted, wasPrompted, isEnabled, isActive, state] : cases) {
        source.isDeepControlGranted = isGranted;
        fixture.defaults.set(keys::deepAwakePermissionPrompted, wasPrompted);
        fixture.defaults.set(keys::deepAwakeEnabled, isEnabled);
        source.isEnabled = isActive;
        source.isSimulating = isActive;
        EXPECT_EQ(fixture.provider.makeStatusSnapshot().deepControlState, state)
            << isGranted << wasPrompted << isEnabled << isActive;
    }
    source.isSimulating = false;
    EXPECT_EQ(fixture.provider.makeStatusSnapshot().deepControlState, enabled) << "awake but standing by";
}

} // namespace
