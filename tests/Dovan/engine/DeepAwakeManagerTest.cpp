/*
 * Tests simulated activity on top of the awake controller: it needs its own switch, an active
 * spell, granted access and a user who is away. Time and input are faked, so nudges are counted as
 * the clock is advanced.
 */
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace dovan;
using Hint = DeepAwakeManager::SleepPreferenceHint;

namespace {

struct DeepControl : testing::Test, test::TestEngine {
    DeepAwakeManager& deepAwake = engine.deepAwake;
};

TEST_F(DeepControl, NudgesOnlyWhileTheUserIsAwayAndTheScreenUnlocked)
{
    deepAwake.setEnabled(true);
    // Switching it on starts no timer by itself; that takes an active spell.
    EXPECT_EQ(clock.pendingTimerCount(), 0);
    engine.awake.setActive(true);
    clock.advance(58s);
    EXPECT_EQ(input.nudgeCount, 0);
    clock.advance(70s);
    EXPECT_EQ(input.nudgeCount, 2);
    EXPECT_TRUE(deepAwake.isSimulatingActivity());

    // Fresh input counts as the user's return, and within 2 s the simulation ends.
    input.lastInput = clock.uptime();
    clock.advance(2s);
    EXPECT_FALSE(deepAwake.isSimulatingActivity());

    isScreenLocked = true;
    clock.advance(5min);
    // Five minutes on a locked screen add nothing to the two earlier nudges.
    EXPECT_EQ(input.nudgeCount, 2);
}

TEST_F(DeepControl, ItAndDisplaySleepExcludeEachOtherAndTheHoldsFollow)
{
    deepAwake.applyAllowsDisplaySleep(true);
    engine.awake.setActive(true);
    deepAwake.setEnabled(true);
    EXPECT_EQ(deepAwake.sleepPreferenceHint(), Hint::displaySleepTurnedOff);
    EXPECT_TRUE(inhibitor.held.contains(platform::HoldKind::displaySleep));

    clock.advance(5s);
    deepAwake.applyAllowsDisplaySleep(true);
    // This is 12 s after the first hint but 7 s after the second. The hint is still there and goes
    // at 8 s, so a new hint restarts the time it is shown.
    clock.advance(7s);
    EXPECT_EQ(deepAwake.sleepPreferenceHint(), Hint::deepControlTurnedOff);
    EXPECT_FALSE(controls.values().boolean("control.deepAwake.enabled"));
    EXPECT_FALSE(inhibitor.held.contains(platform::HoldKind::displaySleep));
    clock.advance(1s);
    EXPECT_EQ(deepAwake.sleepPreferenceHint(), std::nullopt);
}

TEST_F(DeepControl, WithoutAccessNothingTicks)
{
    input.isGranted = false;
    deepAwake.requestPermission();
    deepAwake.setEnabled(true);
    engine.awake.setActive(true);
    EXPECT_EQ(deepAwake.permissionStatus(), DeepAwakePermissionStatus::denied);
    EXPECT_EQ(clock.pendingTimerCount(), 0);
}

} // namespace
