/*
 * Drives the relay worker directly against the in-memory cloud, with time moving when a test
 * advances the clock. Publishing tests follow one status record through ordering, queueing,
 * revision numbers and conflicts. Command tests leave a command in the mailbox, claim it and then
 * write its result, in that order, and read the stored fields back. The last tests cover the list
 * of taken commands kept in preferences, which is bounded by count, age and mailbox.
 */
#include "Dovan/companion/relay/CompanionCloudRelayWorker.h"

#include "tests/Dovan/companion/relay/RelayFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dovan;
using namespace std::chrono_literals;
using namespace test;
using Code = platform::CloudError::Code;

namespace {

// The worker is a member of the derived struct, so the cloud, preferences, clock and device ID it
// is given are already built by the base.
struct Worker : RelayFixture {
    /// Publishes with the snapshot "s" followed by the version, and answers whether the publish succeeded.
    QCoro::Task<> publish(quint64 generation, quint64 sequence, bool withSnapshot = true)
    {
        std::optional<QByteArray> snapshot;
        // Without a snapshot the optional stays empty, which is different from publishing empty
        // bytes: the stored snapshot is then left as it was.
        if (withSnapshot)
            snapshot = "s" + QByteArray::number(generation) + "." + QByteArray::number(sequence);
        return worker.publishStatus(snapshot, true, generation, sequence);
    }
    QByteArray storedSnapshot() const
    {
        QByteArray bytes;
        json::read(status()[statusRecord::snapshot], bytes);
        return bytes;
    }
    int saveCount() const { return int(requests.count("save " + statusName())); }

    CompanionCloudRelayWorker worker{{cloud, defaults, clock, deviceID, "desk"}};
};

TEST(RelayWorker, DropsPublishesOlderThanTheNewestAccepted)
{
    Worker test;
    finish(test.publish(3, 7));
    // Sequence 6 is behind the accepted 7 of the same generation, so nothing is written.
    finish(test.publish(3, 6));
    EXPECT_EQ(test.storedSnapshot(), "s3.7");
    // An equal version is not older and is saved again, which makes the second of the two saves
    // counted below.
    finish(test.publish(3, 7));
    EXPECT_EQ(test.saveCount(), 2);
    // The generation is compared before the sequence, so 4.0 replaces 3.7 although its sequence is
    // lower.
    finish(test.publish(4, 0));
    EXPECT_EQ(test.storedSnapshot(), "s4.0");
}

TEST(RelayWorker, WritesOnlyTheLatestOfPublishesThatQueueBehindOneThatIsSaving)
{
    Worker test;
    test.cloud.latency = 1s;
    // All three are started before the clock moves, so the second and third queue while the first
    // still waits out the latency of its fetch.
    auto first = test.publish(1, 1);
    auto second = test.publish(1, 2);
    auto third = test.publish(1, 3);
    // The step limit turns a publish that never finishes into a failed expectation instead of an
    // endless loop.
    for (int step = 0; step < 10 && !third.isReady(); ++step) {
        test.clock.advance(1s);
        settle();
    }
    EXPECT_TRUE(first.isReady() && second.isReady() && third.isReady());
    // The first one fetched before it was overtaken, and so gives up before saving.
    EXPECT_EQ(test.saveCount(), 1);
    EXPECT_EQ(test.storedSnapshot(), "s1.3");
}

TEST(RelayWorker, StartsAPublishOnlyOnceTheOneBeforeHasSaved)
{
    Worker test;
    test.cloud.latency = 1s;
    QStringList timeline;
    // Replacing the hook also drops the fixture's recording and its failure switch for this test.
    // The hook runs once the latency has passed, so a fetch begun at 0 is noted at 1000.
    test.cloud.beforeRequest = [&](const QString& request) {
        timeline << request.section(' ', 0, 0) + " " + QString::number(test.clock.uptime().count() % 10'000);
    };
    auto first = test.publish(1, 1);
    test.clock.advance(1500ms);
    // At 1500 ms the first publish has fetched but not saved. The second therefore starts at 2000,
    // when that save is through, and its fetch is noted at 3000; overlapping them would give a
    // fetch at 2500.
    auto second = test.publish(1, 2);
    for (int step = 0; step < 20; ++step) {
        test.clock.advance(250ms);
        settle();
    }
    EXPECT_TRUE(first.isReady() && second.isReady());
    EXPECT_EQ(timeline, (QStringList{"fetch 1000", "save 2000", "fetch 3000", "save 4000"}));
}

TEST(RelayWorker, NumbersRevisionsPastBothTheRecordAndItsOwnCountEvenWhenTheSaveFails)
{
    Worker test;
    finish(test.publish(1, 1));
    EXPECT_EQ(test.status()[statusRecord::revision], 1);
    EXPECT_EQ(test.status()[statusRecord::name], "desk");
    EXPECT_EQ(test.status()[statusRecord::available], true);

    // The record says 41 and the local count 57, so the next revision is one past the larger, 58.
    // The count is stored even though the save fails, and the record stays at 41. The following
    // publish therefore takes 59, and 58 is not used twice.
    test.cloud.change(test.statusName(), {{statusRecord::revision, 41}});
    test.defaults.set(companionStatusRevisionKey, 57);
    test.failing = [](const QString& request) { return request.startsWith("save"); };
    EXPECT_THROW(finish(test.publish(1, 2)), platform::CloudError);
    EXPECT_EQ(test.defaults.integer(companionStatusRevisionKey), 58);
    test.failing = [](const QString&) { return false; };
    finish(test.publish(1, 3));
    EXPECT_EQ(test.status()[statusRecord::revision], 59);
}

TEST(RelayWorker, RetriesAConflictOnceAndKeepsTheSnapshotWhenGivenNone)
{
    Worker test;
    finish(test.publish(1, 1));
    int conflicts = 1;
    test.cloud.beforeRequest = [&](const QString& request) {
        // The counter drops for saves alone, because the prefix test comes first; fetches do not
        // use up a conflict.
        if (request.startsWith("save") && conflicts-- > 0)
            throw platform::CloudError{Code::serverRecordChanged, "conflict"};
    };
    finish(test.publish(1, 2, false));
    // The first publish took revision 1, the attempt that met the conflict took 2 and the retry
    // took 3.
    EXPECT_EQ(test.status()[statusRecord::revision], 3);
    EXPECT_EQ(test.storedSnapshot(), "s1.1");

    // Two conflicts use up the first attempt and its one retry, so the error reaches the caller.
    conflicts = 2;
    try {
        finish(test.publish(1, 3));
        ADD_FAILURE() << "A second conflict went unreported";
    } catch (const platform::CloudError& error) {
        EXPECT_EQ(error.code, Code::serverRecordChanged);
    }
}

TEST(RelayWorker, ClaimsACommandOnceAndAnswersItOnce)
{
    Worker test;
    // Looking for a command when there is no mailbox record creates one, addressed to this device.
    EXPECT_EQ(finish(test.worker.claimNextCommand()), std::nullopt);
    EXPECT_EQ(test.mailbox()[mailboxRecord::targetDeviceID], test.deviceID);

    const auto command = test.send(CompanionCommand::enableDovan);
    const auto claimed = finish(test.worker.claimNextCommand());
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->requestID, command.requestId);
    // The claim is recorded in the mailbox by copying the command's ID to the processed one, which
    // is why the next look finds nothing.
    EXPECT_EQ(test.mailbox()[mailboxRecord::processedCommandID], test.mailbox()[mailboxRecord::commandID]);
    EXPECT_EQ(finish(test.worker.claimNextCommand()), std::nullopt);

    finish(test.worker.writeResult(*claimed, true, "Dovan enabled"));
    finish(test.worker.writeResult(*claimed, false, "again"));
    EXPECT_EQ(test.resultFor(command)->message, "Dovan enabled");
    // The three saves are the new mailbox, the claim and the first result. The second look and the
    // second result write nothing, and commands left by the fixture do not count as requests.
    EXPECT_EQ(test.requests.count("save " + test.mailboxName()), 3);
}

TEST(RelayWorker, ForgetsTheOldestOfClaimsWhoseResultsNeverCameOnceThereAreMoreThanAFew)
{
    Worker test;
    finish(test.worker.ensureMailboxRecord());
    std::vector<std::pair<CompanionCommandRequestPayload, CompanionCloudClaimedCommand>> claims;
    // A new command overwrites the one in the mailbox, so each must be claimed before the next is
    // sent.
    for (int index = 0; index < 9; ++index) {
        auto command = test.send(CompanionCommand::enableDovan);
        auto claimed = finish(test.worker.claimNextCommand());
        ASSERT_TRUE(claimed);
        claims.emplace_back(std::move(command), std::move(*claimed));
    }
    // Each claim was left behind by a pass that ended before its result; a result is still written for the newest.
    const int saves = int(test.requests.count("save " + test.mailboxName()));
    finish(test.worker.writeResult(claims.front().second, true, "Dovan enabled"));
    EXPECT_EQ(test.requests.count("save " + test.mailboxName()), saves) << "the oldest claim was kept";
    finish(test.worker.writeResult(claims.back().second, true, "Dovan enabled"));
    EXPECT_EQ(test.resultFor(claims.back().first)->message, "Dovan enabled");
}

TEST(RelayWorker, DropsAResultWhenACompanionHasLeftANewerCommandMeanwhile)
{
    Worker test;
    finish(test.worker.ensureMailboxRecord());
    const auto old = test.send(CompanionCommand::enableDovan);
    const auto claimed = finish(test.worker.claimNextCommand());
    const auto newer = test.send(CompanionCommand::disableDovan);
    finish(test.worker.writeResult(*claimed, true, "Dovan enabled"));
    EXPECT_EQ(test.resultFor(old), std::nullopt);
    // The claim of the old command may still be noted in the mailbox, but it must not match the
    // newer command's ID, or that command would look claimed and never run.
    EXPECT_FALSE(test.mailbox().contains(mailboxRecord::processedCommandID)
                 && test.mailbox()[mailboxRecord::processedCommandID] == test.mailbox()[mailboxRecord::commandID]);
    EXPECT_EQ(finish(test.worker.claimNextCommand())->requestID, newer.requestId);
}

TEST(RelayWorker, AnswersARejectedCommandAndTakesAnUnreadableOneWithoutAnAnswer)
{
    Worker test;
    finish(test.worker.ensureMailboxRecord());
    const auto toggle = test.send(CompanionCommand::toggleDovan);
    // A toggle is answered with a failure by the worker itself, so the caller gets no command to
    // carry out.
    EXPECT_EQ(finish(test.worker.claimNextCommand()), std::nullopt);
    EXPECT_EQ(test.resultFor(toggle)->message, "Toggle is unavailable over iCloud; use enable or disable");
    EXPECT_FALSE(test.resultFor(toggle)->success);

    test.send(CompanionCommand::enableDovan);
    // Overwriting just the envelope leaves a new command ID with contents that cannot be read. The
    // command is still marked as processed, so it does not come up again, and no result may be
    // present, not even the toggle's earlier one.
    test.cloud.change(test.mailboxName(), {{mailboxRecord::commandEnvelope, "bm90IGpzb24="}});
    EXPECT_EQ(finish(test.worker.claimNextCommand()), std::nullopt);
    EXPECT_EQ(test.mailbox()[mailboxRecord::processedCommandID], test.mailbox()[mailboxRecord::commandID]);
    EXPECT_FALSE(test.mailbox().contains(mailboxRecord::resultEnvelope));
    EXPECT_EQ(test.source.commandCount, 0);
}

TEST(TakenCommands, AreKeptAcrossRestartsForOneMailboxWithinTheirBounds)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.json");
    ManualClock clock;
    QList<QUuid> ids;
    // The loop runs one past the limit, so exactly the first ID has to give way and the second
    // becomes the oldest one kept.
    for (qsizetype count = 0; count <= CompanionTakenCommands::limit; ++count)
        ids << QUuid::createUuid();
    {
        // The first store and list go out of scope before the file is opened again below, which
        // stands in for a restart.
        platform::PreferenceStore defaults(path);
        CompanionTakenCommands taken(defaults, clock, "mailbox");
        for (const auto& id : std::as_const(ids))
            EXPECT_TRUE(taken.remember(id));
    }
    platform::PreferenceStore defaults(path);
    const CompanionTakenCommands taken(defaults, clock, "mailbox");
    EXPECT_FALSE(taken.contains(ids.constFirst())) << "past the newest " << CompanionTakenCommands::limit;
    EXPECT_TRUE(taken.contains(ids.constLast()));
    EXPECT_TRUE(taken.contains(ids.at(1)));
    EXPECT_FALSE(CompanionTakenCommands(defaults, clock, "another mailbox").contains(ids.constLast()));

    // The IDs now seem to have been taken an hour in the future, and that must not count as
    // expired.
    clock.setNow(clock.now().addSecs(-3600));
    EXPECT_TRUE(taken.contains(ids.constLast())) << "a clock set back keeps them";
    // The 3600 s undo the step back, so the clock ends one second past the age limit counted from
    // when the IDs were taken.
    clock.setNow(clock.now().addSecs(3600 + std::chrono::seconds(CompanionTakenCommands::age).count() + 1));
    EXPECT_FALSE(taken.contains(ids.constLast()));
}

TEST(TakenCommands, ARecordThatOutgrewItsBoundsIsTrimmedOnceRead)
{
    platform::PreferenceStore defaults;
    ManualClock clock;
    QVariantList commands;
    for (int count = 0; count < 3 * CompanionTakenCommands::limit; ++count) {
        // The first ten entries are two days old and the rest run up to one second ago, so the
        // list is ordered from oldest to newest.
        const auto takenAt = clock.now().addSecs(count < 10 ? -2 * 86'400 : count - 3 * CompanionTakenCommands::limit);
        commands << QVariantMap{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}, {"takenAt", takenAt}};
    }
    defaults.set(companionTakenCommandsKey, QVariantMap{{"mailbox", "mailbox"}, {"commands", commands}});
    CompanionTakenCommands::trim(defaults, clock);

    const auto kept = defaults.value(companionTakenCommandsKey).toMap();
    EXPECT_EQ(kept["mailbox"], "mailbox");
    // Trimming keeps the newest entries up to the limit, unchanged and in their order, by
    // rewriting the stored value itself.
    EXPECT_EQ(kept["commands"].toList(), commands.mid(commands.size() - CompanionTakenCommands::limit));
    const CompanionTakenCommands taken(defaults, clock, "mailbox");
    EXPECT_TRUE(taken.contains(QUuid(commands.constLast().toMap()["id"].toString())));
}

} // namespace
