#include "Dovan/companion/relay/CompanionCloudRelayService.h"

#include "Dovan/unlock/DeepUnlockKeys.h"
#include "tests/Dovan/companion/relay/RelayFixture.h"

#include <gtest/gtest.h>

using namespace dovan;
using namespace std::chrono_literals;
using namespace test;
using Code = platform::CloudError::Code;

namespace {

struct Relay : RelayFixture {
    Relay()
    {
        QObject::connect(&relay, &CompanionCloudRelayService::statusChanged,
                         [this](bool, const QString& message) { reports << message; });
    }

    bool isAvailable() const { return status()[statusRecord::available].toBool(); }
    /// When the requests of that kind were made, by the uptime in seconds.
    QList<qint64> timesOf(const QString& request) const
    {
        QList<qint64> times;
        for (const auto& [time, name] : timedRequests)
            if (name == request)
                times << time;
        return times;
    }
    void recordTimes()
    {
        cloud.beforeRequest = [this](const QString& request) {
            timedRequests.emplace_back(std::chrono::duration_cast<std::chrono::seconds>(clock.uptime()).count(),
                                       request);
            if (failing(request))
                throw failure;
        };
    }

    QStringList reports;
    std::vector<std::pair<qint64, QString>> timedRequests;
};

TEST(CloudRelay, StartsOffAndBecomesReadyWithAStatusRecordAndAMailbox)
{
    Relay test;
    EXPECT_EQ(test.relay.statusMessage(), "Cloud relay is off");
    EXPECT_FALSE(test.relay.isReady());
    test.start();
    EXPECT_EQ(test.reports, QStringList({"Checking the WebDAV account…", "Cloud relay is ready"}));
    EXPECT_TRUE(test.relay.isReady());
    EXPECT_TRUE(test.isAvailable());
    EXPECT_EQ(test.mailbox()[mailboxRecord::targetDeviceID], test.deviceID);

    test.relay.setEnabled(false);
    settle();
    EXPECT_EQ(test.relay.statusMessage(), "Cloud relay is off");
    EXPECT_FALSE(test.isAvailable());
    EXPECT_TRUE(test.status().contains(statusRecord::snapshot));
    EXPECT_EQ(test.clock.pendingTimerCount(), 0);
}

TEST(CloudRelay, SignedOutSaysWhyAndAsksTheServerNothing)
{
    Relay test;
    test.cloud.accountName.clear();
    test.start();
    EXPECT_EQ(test.relay.statusMessage(),
              "Cloud relay unavailable: sign in to the same WebDAV account on both devices: here, with "
              "\"dovan cloud sign-in ADDRESS USER\" in a terminal");
    EXPECT_EQ(test.requests, QStringList());
    test.clock.advance(10min);
    EXPECT_EQ(test.requests, QStringList());

    test.cloud.accountName = "ada";
    emit test.cloud.accountChanged();
    settle();
    EXPECT_TRUE(test.relay.isReady());
}

TEST(CloudRelay, WorkOfAnEarlierSwitchChangesNothing)
{
    Relay test;
    test.cloud.latency = 1s;
    test.relay.setEnabled(true);
    test.relay.setEnabled(false);
    test.clock.advance(5s);
    settle();
    EXPECT_EQ(test.relay.statusMessage(), "Cloud relay is off");
    EXPECT_FALSE(test.isAvailable());

    test.relay.setEnabled(true);
    test.relay.setEnabled(true);
    test.clock.advance(5s);
    settle();
    EXPECT_EQ(test.reports.count("Cloud relay is ready"), 1);
}

TEST(CloudRelay, BacksOffAfterFailuresAndRecoversWithTheNextSuccess)
{
    Relay test;
    test.recordTimes();
    test.start();
    const qint64 start = test.timesOf("fetch " + test.mailboxName()).value(0);
    test.failing = [](const QString&) { return true; };
    test.failure = {Code::serviceUnavailable, "busy"};
    test.clock.advance(8s + 15s * 4);
    settle();
    EXPECT_EQ(test.relay.statusMessage(), "Cloud relay unavailable: the WebDAV server is temporarily unavailable");
    QList<qint64> polls;
    for (const auto time : test.timesOf("fetch " + test.mailboxName()))
        polls << time - start;
    // Preparing the mailbox and the first pass, then the passes that fail, never further apart than a command's
    // half life.
    EXPECT_EQ(polls, (QList<qint64>{0, 0, 8, 23, 38, 53, 68}));

    // The server is back just after a failed pass, and a command comes 10 s later: it is still taken in its time.
    test.failing = [](const QString&) { return false; };
    test.clock.advance(10s);
    const auto command = test.send(CompanionCommand::enableDovan);
    test.clock.advance(15s);
    settle();
    EXPECT_EQ(test.resultFor(command)->message, "Dovan enabled");
    test.clock.advance(2min);
    settle();
    EXPECT_TRUE(test.relay.isReady());
    EXPECT_TRUE(test.isAvailable());
}

TEST(CloudRelay, RunsACommandOnceAnswersItAndRepublishes)
{
    Relay test;
    test.start();
    const qint64 revision = test.status()[statusRecord::revision].toInteger();
    const auto command = test.send(CompanionCommand::enableDovan);
    test.poll();
    EXPECT_TRUE(test.source.isEnabled);
    EXPECT_EQ(test.resultFor(command)->message, "Dovan enabled");
    EXPECT_GT(test.status()[statusRecord::revision].toInteger(), revision);
    test.poll();
    EXPECT_EQ(test.source.commandCount, 1);

    CompanionCommandRequestPayload duration{
        CompanionCommand::setDuration, QUuid::createUuid(), CompanionDurationSelection{9, 86400}, {}, {}, {}};
    test.send(duration);
    test.poll();
    EXPECT_EQ(test.source.customSeconds, 86400);
    EXPECT_EQ(test.resultFor(duration)->message, "Dovan duration updated");
}

TEST(CloudRelay, AMailboxThatTheServerBringsBackRunsNothingTwiceEvenAfterARestart)
{
    Relay test;
    test.start();
    test.send(CompanionCommand::enableDovan);
    const auto pending = test.cloud.records.value(test.mailboxName());
    test.poll();
    ASSERT_TRUE(test.source.isEnabled);
    test.source.isEnabled = false;

    // The server puts back the record's earlier bytes while the command still lives, before and after a restart.
    test.cloud.records[test.mailboxName()] = pending;
    test.poll();
    EXPECT_FALSE(test.source.isEnabled);
    test.relay.setEnabled(false);
    CompanionCloudRelayService restarted{{test.clock, test.defaults, &test.cloud, test.unlock.service, "desk"},
                                         &test.source,
                                         &test.provider,
                                         test.execution};
    restarted.setEnabled(true);
    test.cloud.records[test.mailboxName()] = pending;
    test.poll();
    EXPECT_FALSE(test.source.isEnabled);
    EXPECT_EQ(test.source.commandCount, 1);

    // A new command still runs.
    test.send(CompanionCommand::enableDovan);
    test.poll();
    EXPECT_TRUE(test.source.isEnabled);
}

TEST(CloudRelay, AnswersACommandClaimedJustBeforeTheSwitchWithoutRunningIt)
{
    Relay test;
    test.start();
    const auto command = test.send(CompanionCommand::enableDovan);
    test.cloud.beforeRequest = [&](const QString& request) {
        if (request == "save " + test.mailboxName() && test.relay.isEnabled())
            test.relay.setEnabled(false);
    };
    test.poll();
    EXPECT_FALSE(test.source.isEnabled);
    EXPECT_EQ(test.resultFor(command)->message, "iCloud relay changed before the command could run");
}

TEST(CloudRelay, ExecutorAnswersWhatTheMailboxWouldHaveRefused)
{
    Relay test;
    test.start();
    const auto answer = [&](CompanionCommandRequestPayload request) {
        return finish(test.relay.executeRelayCommand({request.requestId, request}, 1)).message;
    };
    const auto id = QUuid::createUuid();
    EXPECT_EQ(answer({CompanionCommand::toggleDovan, id, {}, {}, {}, {}}),
              "Toggle is unavailable over iCloud; use enable or disable");
    EXPECT_EQ(answer({CompanionCommand::setDuration, id, CompanionDurationSelection{3, 600}, {}, {}, {}}),
              "Dovan duration selection is invalid");
    EXPECT_EQ(answer({CompanionCommand::setDuration, id, CompanionDurationSelection{9, 86401}, {}, {}, {}}),
              "Dovan duration selection is invalid");
    EXPECT_EQ(answer({CompanionCommand::setOutputVolume, id, {}, {}, {}, {}}), "Invalid Mac volume");
    EXPECT_EQ(answer({CompanionCommand::requestStatus, id, {}, {}, {}, {}}), "Status requested");
    EXPECT_EQ(test.source.commandCount, 0);
}

TEST(CloudRelay, ActsOnAPushForItsOwnMailboxOnlyWhileReady)
{
    Relay test;
    const QVariantMap push{{"subscriptionID", test.relay.mailboxPushSubscriptionID()},
                           {"containerIdentifier", companionCloudContainer}};
    test.relay.handleRemoteNotification(push);
    EXPECT_EQ(test.requests, QStringList());
    test.start();
    test.send(CompanionCommand::enableDovan);

    auto elsewhere = push;
    elsewhere["containerIdentifier"] = "another";
    test.relay.handleRemoteNotification(elsewhere);
    test.relay.handleRemoteNotification({{"subscriptionID", "another"}});
    settle();
    EXPECT_FALSE(test.source.isEnabled);

    test.relay.handleRemoteNotification({{"subscriptionID", test.relay.mailboxPushSubscriptionID()}});
    settle();
    EXPECT_TRUE(test.source.isEnabled);
}

TEST(CloudRelay, StartsNoSecondPassWhileOneRuns)
{
    Relay test;
    test.start();
    test.send(CompanionCommand::enableDovan);
    test.cloud.latency = 1s;
    test.clock.advance(8s);
    test.relay.handleRemoteNotification({{"subscriptionID", test.relay.mailboxPushSubscriptionID()}});
    for (int step = 0; step < 6; ++step)
        test.clock.advance(1s);
    settle();
    EXPECT_EQ(test.source.commandCount, 1);
    // Two at the start, and the polled pass.
    EXPECT_EQ(test.requests.count("fetch " + test.mailboxName()), 3);
}

TEST(CloudRelay, ATamperedMailboxIsNeverActedOnAndDoesNotStopTheRelay)
{
    Relay test;
    test.start();
    test.send(CompanionCommand::enableDovan);
    // What the store gives for a record that does not open with the account's key.
    test.cloud.records[test.mailboxName()].fields = {};
    test.poll();
    EXPECT_FALSE(test.source.isEnabled);
    EXPECT_TRUE(test.relay.isReady());

    const auto command = test.send(CompanionCommand::enableDovan);
    test.poll();
    EXPECT_EQ(test.resultFor(command)->message, "Dovan enabled");
}

struct UnlockingRelay : Relay {
    UnlockingRelay()
    {
        unlock.pairings.trust({"phone"}, "phone", true);
        settle();
        EXPECT_EQ(finish(unlock.service.enable(platform::SecretBytes::fromText(loginPassword))), std::nullopt);
        unlock.session.setLockState(true);
        clock.advance(3s);
        start();
    }

    CompanionCommandRequestPayload unlockRequest()
    {
        const auto challenge = unlock.service.status(deviceID).challenge.value_or(QUuid());
        const auto id = QUuid::createUuid();
        return {CompanionCommand::deepUnlock, id, {}, DeepUnlockProof::iCloud(deviceID, challenge, id), {}, {}};
    }
    QString unlockThroughTheMailbox()
    {
        const auto command = send(unlockRequest());
        for (int step = 0; step < 30 && !resultFor(command); ++step)
            poll();
        return resultFor(command) ? resultFor(command)->message : QString();
    }
};

TEST(CloudRelay, UnlocksForTheApprovedAccountAlone)
{
    UnlockingRelay test;
    test.cloud.accountName = "someone else";
    EXPECT_EQ(test.unlockThroughTheMailbox(), "deepUnlock.approvalRequired");
    test.cloud.accountName = "ada";
    EXPECT_EQ(test.unlockThroughTheMailbox(), "deepUnlock.confirmed");
    EXPECT_EQ(test.unlock.session.lockState(), false);
}

TEST(CloudRelay, RefusesToUnlockWhenTheAccountCannotBeRead)
{
    UnlockingRelay test;
    const auto command = test.send(test.unlockRequest());
    test.cloud.latency = 1s;
    platform::Timer signingIn;
    test.cloud.beforeRequest = [&](const QString& request) {
        // Signed out just while the command runs.
        if (request == "save " + test.mailboxName() && !signingIn.isActive()) {
            test.cloud.accountName.clear();
            signingIn = test.clock.after(500ms, [&] { test.cloud.accountName = "ada"; });
        }
    };
    for (int step = 0; step < 30 && !test.resultFor(command); ++step)
        test.clock.advance(500ms);
    ASSERT_TRUE(test.resultFor(command));
    EXPECT_EQ(test.resultFor(command)->message, "deepUnlock.notAuthorized");
    EXPECT_EQ(test.unlock.session.lockState(), true);
}

} // namespace
