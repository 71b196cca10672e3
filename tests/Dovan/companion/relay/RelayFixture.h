// A cloud relay over a cloud store in memory, a fake machine and the real Deep Unlock service.
#pragma once

#include "Dovan/companion/relay/CompanionCloudRelayService.h"
#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/protocol/CompanionDeviceID.h"
#include "tests/support/TestDeepUnlock.h"
#include "tests/support/Waiting.h"

#include <QDir>

namespace test {

// Stands in for the app's state: the getters read plain fields that a test can set, and each
// command that arrives raises one counter. A counter still at zero shows that nothing was carried
// out.
struct FakeCompanionSource : dovan::CompanionStatusSource {
    bool companionDovanEnabled() const override { return isEnabled; }
    bool companionChargerConnected() const override { return false; }
    bool companionClosedLidModeEnabled() const override { return false; }
    bool companionAllowsDisplaySleep() const override { return false; }
    bool companionDeepControlSimulatingActivity() const override { return isSimulating; }
    bool companionDeepControlPermissionGranted() const override { return isDeepControlGranted; }
    std::optional<double> companionActiveDurationSeconds() const override { return std::nullopt; }
    QString companionRemainingTimeDescription() const override { return isEnabled ? "indefinite" : "inactive"; }
    bool companionPreventsSleep() const override { return isEnabled; }
    std::optional<qint64> companionActiveIntervalIndex() const override { return intervalIndex; }
    std::optional<qint64> companionCustomDurationSeconds() const override { return customSeconds; }
    std::optional<qint64> companionCustomDurationHours() const override { return std::nullopt; }
    std::optional<qint64> companionStatusIconIndex() const override { return 0; }
    std::optional<bool> companionUseCustomIcon() const override { return false; }

    void companionSetDovanEnabled(bool enabled) override
    {
        isEnabled = enabled;
        ++commandCount;
    }
    // Accepts whatever index and seconds it is given and stores them as they are, without
    // switching Dovan on.
    bool companionSelectDuration(qint64 index, std::optional<qint64> seconds) override
    {
        intervalIndex = index;
        customSeconds = seconds;
        ++commandCount;
        return true;
    }
    // The comma operator counts the call first and then answers false, so a refused command still
    // shows in commandCount. The two setters below work the same way.
    bool companionSetDeepControlEnabled(bool) override { return ++commandCount, false; }
    bool companionSetClosedLidModeEnabled(bool) override { return ++commandCount, false; }
    bool companionSetAllowsDisplaySleep(bool) override { return ++commandCount, false; }

    bool isEnabled = false;
    bool isSimulating = false;
    bool isDeepControlGranted = false;
    qint64 intervalIndex = 8;
    std::optional<qint64> customSeconds;
    int commandCount = 0;
};

// Members are built in the order they are declared, and later ones hold references to earlier
// ones: the clock, preferences and notification center come first, the service and its cloud next,
// and the relay after everything it uses. Keep that order when adding a member.
struct RelayFixture {
    RelayFixture()
    {
        defaults.set(dovan::keys::companionSetupEnabled, true);
        cloud.accountName = "ada";
        // The request is noted before it may fail, so failed attempts are counted too. A test that
        // assigns its own beforeRequest loses both the list and the failure switch.
        cloud.beforeRequest = [this](const QString& request) {
            requests << request;
            if (failing(request))
                throw failure;
        };
    }

    QString statusName() const { return dovan::statusRecord::namePrefix + deviceID; }
    QString mailboxName() const { return dovan::mailboxRecord::namePrefix + deviceID; }
    // Reads the stored fields directly, without a request, so looking at a record does not alter
    // the counts. A record that does not exist yet gives an empty object.
    QJsonObject status() const { return cloud.records.value(statusName()).fields; }
    QJsonObject mailbox() const { return cloud.records.value(mailboxName()).fields; }

    /// Switches on and waits for the first pass over the mailbox.
    void start()
    {
        relay.setEnabled(true);
        settle();
    }

    /// Leaves a command as a companion would, made now.
    dovan::CompanionCommandRequestPayload send(dovan::CompanionCommandRequestPayload command)
    {
        // Writes to the store from the side, past the request hook, so the command neither appears
        // in requests nor can be made to fail. It is stamped with the manual clock, which makes
        // its age follow the test's time.
        cloud.change(mailboxName(), dovan::mailboxRecord::commandFields(command, deviceID, clock.now()));
        return command;
    }
    dovan::CompanionCommandRequestPayload send(dovan::CompanionCommand command)
    {
        return send({command, QUuid::createUuid(), {}, {}, {}, {}});
    }
    std::optional<dovan::CompanionCommandResultPayload> resultFor(const dovan::CompanionCommandRequestPayload& command)
    {
        // The result is matched by request ID, so an answer to a different command gives nullopt.
        return dovan::mailboxRecord::resultFor(command.requestId, mailbox());
    }
    void poll()
    {
        // Moves exactly one poll interval, then lets the pass that has come due run to its end.
        clock.advance(dovan::CompanionCloudRelayService::mailboxPollInterval);
        settle();
    }

    ManualClock clock;
    platform::PreferenceStore defaults;
    platform::NotificationCenter center;
    TestDeepUnlock unlock{clock, defaults, center};
    // An alias for the cloud inside the unlock fixture, so the relay and Deep Unlock work on the
    // same records.
    MemoryCloudDatabase& cloud = unlock.cloud;
    // The null display and the path that does not exist keep tests from changing the brightness of
    // the machine they run on.
    dovan::CompanionOutputControls outputs{[] { return nullptr; }, platform::Backlight("/nonexistent")};
    platform::ThermalMonitor thermal{"/nonexistent"};
    FakeCompanionSource source;
    dovan::CompanionStatusProvider provider{
        {clock, defaults, center, unlock.power, unlock.service, outputs, thermal, QDir::tempPath()}, &source};
    // The function that would open a link answers false at once, so no link is ever opened from a
    // test.
    dovan::CompanionCommandExecution execution{
        {clock, unlock.session, outputs, [](const QUrl&) -> QCoro::Task<bool> { co_return false; }, QUrl()}};
    dovan::CompanionCloudRelayService relay{
        {clock, defaults, &cloud, unlock.service, "desk"}, &source, &provider, execution};
    // Taken from the same preferences the relay is given; the record names above are built from
    // it.
    const QString deviceID = dovan::companionCloudDeviceID(defaults);

    QStringList requests;
    // Swap this in a test to choose by request text, such as a "save" prefix, which requests throw
    // the failure below.
    std::function<bool(const QString&)> failing = [](const QString&) { return false; };
    platform::CloudError failure{platform::CloudError::Code::networkFailure, "The network is down."};
};

} // namespace test
