#include "Dovan/companion/nearby/CompanionBridgeBootstrapper.h"

#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/protocol/CompanionDeviceID.h"
#include "tests/support/TestDeepUnlock.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace dovan;
using namespace test;

namespace {

struct NoPrompt : CompanionPairingPrompt {
    QCoro::Task<bool> ask(CompanionPairingQuestion) override { co_return false; }
    void withdraw() override {}
};

/// The bridge as the program makes it, over a cloud store in memory.
struct Bridge {
    Bridge()
    {
        machine.defaults.set(keys::companionSetupEnabled, true);
        unlock.cloud.accountName = "ada";
    }

    QString relaySignals() const { return machine.sentSignals.filter("companion_cloud_relay").join(", "); }
    bool isStatusAvailable()
    {
        const auto name = statusRecord::namePrefix + companionCloudDeviceID(machine.defaults);
        return unlock.cloud.records.value(name).fields[statusRecord::available].toBool();
    }

    TestEngine machine;
    TestDeepUnlock unlock{machine.clock, machine.defaults, machine.center};
    platform::ThermalMonitor thermal{"/nonexistent"};
    CompanionOutputControls outputs{{}, platform::Backlight("/nonexistent")};
    NoPrompt prompt;
    CompanionBridgeServices services{.clock = machine.clock,
                                     .defaults = machine.defaults,
                                     .center = machine.center,
                                     .power = machine.power,
                                     .session = unlock.session,
                                     .keychain = unlock.keychain,
                                     .thermal = thermal,
                                     .pairings = unlock.pairings,
                                     .deepUnlock = unlock.service,
                                     .outputs = outputs,
                                     .prompt = prompt,
                                     .homeFolder = QDir::tempPath(),
                                     .cloud = &unlock.cloud};
    CompanionBridgeBootstrapper bootstrapper{services, machine.engine};
};

TEST(BridgeRelay, MirrorsTheRelaysStatusAndSignalsOnlyChangesOfReadiness)
{
    Bridge bridge;
    auto& bootstrapper = bridge.bootstrapper;
    bootstrapper.startIfEnabled();
    settle();
    EXPECT_TRUE(bootstrapper.cloudRelayReady());
    EXPECT_EQ(bootstrapper.cloudRelayStatusMessage(), "Cloud relay is ready");
    EXPECT_EQ(bridge.relaySignals(), "companion_cloud_relay_state_changed state=ready");

    bridge.unlock.cloud.accountName.clear();
    emit bridge.unlock.cloud.accountChanged();
    settle();
    EXPECT_EQ(bootstrapper.cloudRelayStatusMessage(),
              "Cloud relay unavailable: sign in to the same WebDAV account on both devices: here, with "
              "\"dovan cloud sign-in ADDRESS USER\" in a terminal");
    EXPECT_EQ(bridge.relaySignals(),
              "companion_cloud_relay_state_changed state=ready, companion_cloud_relay_state_changed state=unavailable");

    bootstrapper.stop();
    EXPECT_FALSE(bootstrapper.cloudRelayReady());
    EXPECT_EQ(bootstrapper.cloudRelayStatusMessage(), "");
    EXPECT_EQ(bridge.machine.sentSignals.filter("companion_cloud_relay").size(), 2);
}

TEST(BridgeRelay, StoppingLeavesTheStatusMarkedUnavailableAndSaysWhenThatIsWritten)
{
    Bridge bridge;
    bridge.bootstrapper.startIfEnabled();
    settle();
    ASSERT_TRUE(bridge.isStatusAvailable());
    bridge.unlock.cloud.latency = std::chrono::seconds(1);
    bridge.bootstrapper.stop();
    const auto written = bridge.bootstrapper.lastRelayPublish();
    settle();
    EXPECT_FALSE(written.await_ready());
    bridge.machine.clock.advance(std::chrono::seconds(3));
    settle();
    EXPECT_TRUE(written.await_ready());
    EXPECT_FALSE(bridge.isStatusAvailable());
}

} // namespace
