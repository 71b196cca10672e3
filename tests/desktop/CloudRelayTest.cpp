/*
 * Drives Dovan and its companion program through a WebDAV server and checks that commands run at
 * most once, that nothing readable is stored there and that a dead or hanging server is survived.
 * The fixture signs in and stores the preferences before a test starts Dovan. Tests follow
 * progress by counting lines in the server's request log, where a command shows as one save of the
 * mailbox by the companion and another when Dovan claims it. Signals to Dovan or the server hold
 * that exchange still at a chosen step.
 */
#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/protocol/CompanionDeviceID.h"
#include "tests/desktop/RunningDovan.h"
#include "tests/support/WebDav.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

using namespace std::chrono_literals;
using namespace test;

namespace {

const QString deviceID = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The record as a file in the server's own storage, which lets a test swap or edit it behind the
// backs of both programs.
QString recordPath(const char* prefix)
{
    return webDavPath(QString("dav/") + dovan::companionCloudContainer + '/' + prefix + deviceID);
}

// Only whole lines count, so a mailbox save that the server answered with a status other than 204
// is left out.
int countLines(const QString& path, const QString& line)
{
    return int(QString::fromUtf8(readFile(path)).split('\n').count(line));
}

/// Signs in to the private desktop's WebDAV account, and then acts as a companion through the relay.
class CloudRelayOnDesktop : public testing::Test {
protected:
    // The order matters: signing in needs the services, the key is there only after it, and the
    // preferences must be stored before a test starts Dovan. A fatal assertion cannot be used in a
    // constructor, hence EXPECT_EQ.
    CloudRelayOnDesktop()
    {
        startServices({"logind", "keychain", "webdav"});
        const auto account = webDavAccount();
        const auto signIn = run(programPath("dovan"), {"cloud", "sign-in", account.server.toString(), account.user},
                                account.password.toUtf8());
        EXPECT_EQ(signIn.exitCode, 0) << qPrintable(signIn.errors);
        key = test::dovan({"cloud", "show-key"}).output;
        storePreferences({{"companionSetupEnabled", true}, {dovan::companionDeviceIDKey, deviceID}});
    }

    QStringList relayOptions() const
    {
        const auto account = webDavAccount();
        return {"--server", account.server.toString(), "--user", account.user, "--device", deviceID};
    }
    // Standard input carries the password on the first line and the key on the second, so neither
    // appears among the process's arguments.
    QByteArray secrets() const { return (webDavAccount().password + '\n' + key + '\n').toUtf8(); }

    /// Each line that the companion printed, as JSON.
    QList<QJsonObject> companion(const QStringList& arguments)
    {
        const auto result =
            run(programPath("dovan-companion"), QStringList{"relay"} + arguments + relayOptions(), secrets());
        lastErrors = result.errors;
        QList<QJsonObject> lines;
        for (const auto& line : result.output.split('\n', Qt::SkipEmptyParts))
            lines << QJsonDocument::fromJson(line.toUtf8()).object();
        return lines;
    }
    /// The result's message, or nothing.
    QString command(const QString& name, const QStringList& options = {})
    {
        // With no output, value(0) is an empty object and the message an empty string, so a failed
        // run shows up as a mismatch and not as a crash.
        const auto lines = companion(QStringList{"command", name} + options);
        return lines.value(0)["payload"].toObject()["message"].toString();
    }
    QJsonObject status() { return companion({"status"}).value(0); }

    QString requestsLog() const { return webDavPath("requests.log"); }
    QString mailboxPut() const
    {
        return "PUT /dav/" + QString(dovan::companionCloudContainer) + "/" + dovan::mailboxRecord::namePrefix + deviceID
            + " 204";
    }
    qint64 webDavProcessID() const { return readFile("/run/services/webdav").trimmed().toLongLong(); }

    QString key;
    QString lastErrors;
};

TEST_F(CloudRelayOnDesktop, AnswersTheCompanionThroughTheRelayAloneWithEachCommandsText)
{
    RunningDovan running;
    ASSERT_TRUE(eventually([&] { return status()["available"].toBool(); })) << qPrintable(lastErrors);
    EXPECT_EQ(status()["payload"].toObject()["dovanEnabled"], false);

    EXPECT_EQ(command("enableDovan"), "Dovan enabled") << qPrintable(lastErrors);
    EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));
    EXPECT_EQ(dovanState("active"), "true");
    EXPECT_EQ(status()["payload"].toObject()["dovanEnabled"], true);

    // Four refusals follow, none of which may change the state checked after them. The third names
    // the right device in capitals, so the comparison must heed case.
    EXPECT_EQ(command("toggleDovan"), "Toggle is unavailable over iCloud; use enable or disable");
    EXPECT_EQ(command("disableDovan", {"--age", "40"}), "Cloud command expired before the Mac received it");
    EXPECT_EQ(command("disableDovan", {"--target", deviceID.toUpper()}), "Command target does not match this Mac");
    EXPECT_EQ(command("setDuration", {"--index", "3", "--seconds", "600"}), "Cloud command parameters are invalid");
    EXPECT_EQ(dovanState("active"), "true");

    EXPECT_EQ(running.stop(SIGTERM), 0);
    // An absent value is undefined and does not equal false, so the companion must say outright
    // that Dovan is unavailable.
    EXPECT_EQ(status()["available"], false);
}

TEST_F(CloudRelayOnDesktop, RunsACommandAtMostOnceAcrossAKillBetweenClaimAndResultAndAServerRestart)
{
    // Held in an optional so that the killed instance can be dropped and a second one started in
    // the same test.
    std::optional<RunningDovan> running(std::in_place);
    ASSERT_TRUE(eventually([&] { return status()["available"].toBool(); }));

    // The claim is the first save of the mailbox after the companion's own; the result waits for a strong ETag.
    const int puts = countLines(requestsLog(), mailboxPut());
    QProcess waiting;
    waiting.start(programPath("dovan-companion"),
                  QStringList{"relay", "command", "enableDovan", "--wait", "5"} + relayOptions());
    waiting.write(secrets());
    waiting.closeWriteChannel();
    // If 4 saves came before, the companion's makes 5 and Dovan's claim makes 6, so the kill lands
    // after the claim.
    ASSERT_TRUE(eventually([&] { return countLines(requestsLog(), mailboxPut()) >= puts + 2; }, 30s));
    running->stop(SIGKILL);
    running.reset();
    ASSERT_TRUE(eventually([&] { return waiting.state() == QProcess::NotRunning; }));
    EXPECT_NE(waiting.exitCode(), 0) << "a result was written";

    running.emplace();
    const int restartedAt = countLines(requestsLog(), mailboxPut());
    const auto polls = [&] {
        return QString::fromUtf8(readFile(requestsLog()))
            .count("GET /dav/" + QString(dovan::companionCloudContainer) + "/mac-mailbox-v1-");
    };
    const int pollsAtRestart = polls();
    // Three more reads of the mailbox give the restarted Dovan the chance to run the claimed
    // command, if it were going to.
    ASSERT_TRUE(eventually([&] { return polls() >= pollsAtRestart + 3; }, 40s));
    EXPECT_EQ(dovanState("active"), "false");
    EXPECT_LE(countLines(requestsLog(), mailboxPut()), restartedAt + 1) << "the taken command was answered";

    // With the server gone, a look at the mailbox must fail and be reported. The same running
    // Dovan must then take a new command once the server is back.
    stopServices({"webdav"});
    ASSERT_TRUE(eventually([&] { return running->log().contains("Cloud companion relay error"); }, 40s));
    EXPECT_TRUE(running->log().contains("Relay status: Cloud relay unavailable: the network is unavailable"));
    startServices({"webdav"});
    EXPECT_EQ(command("enableDovan"), "Dovan enabled") << qPrintable(lastErrors);
    EXPECT_EQ(dovanState("active"), "true");
    EXPECT_TRUE(running->log().endsWith("Relay status: Cloud relay is ready\n") || status()["available"].toBool());
}

TEST_F(CloudRelayOnDesktop, ANewerCommandLeftWhileOneRunsRunsOnceAndTheOlderOneIsNotRunAgain)
{
    RunningDovan running;
    ASSERT_TRUE(eventually([&] { return status()["available"].toBool(); }));
    const auto start = [&](QProcess& companion, const QString& name) {
        companion.start(programPath("dovan-companion"),
                        QStringList{"relay", "command", name, "--wait", "30"} + relayOptions());
        companion.write(secrets());
        companion.closeWriteChannel();
    };
    const int puts = countLines(requestsLog(), mailboxPut());
    QProcess older;
    start(older, "enableDovan");
    // Held still once it has taken the command, so that the newer one is saved before the older one's result.
    ASSERT_TRUE(eventually([&] { return countLines(requestsLog(), mailboxPut()) >= puts + 2; }, 30s));
    ::kill(pid_t(running.processID()), SIGSTOP);
    QProcess newer;
    start(newer, "disableDovan");
    // Kept in a variable and checked after SIGCONT, since a fatal assertion here would leave Dovan
    // stopped. The third save is the newer command, after the older one and its claim.
    const bool isNewerSaved = eventually([&] { return countLines(requestsLog(), mailboxPut()) >= puts + 3; });
    ::kill(pid_t(running.processID()), SIGCONT);
    ASSERT_TRUE(isNewerSaved);

    ASSERT_TRUE(eventually([&] { return newer.state() == QProcess::NotRunning; }, 40s));
    EXPECT_TRUE(newer.readAllStandardOutput().contains("Dovan disabled"));
    ASSERT_TRUE(eventually([&] { return older.state() == QProcess::NotRunning; }, 40s));
    EXPECT_NE(older.exitCode(), 0) << "the older command's result replaced the newer command";
    // This waits the full 20 s when all is well: the older enableDovan must not turn Dovan on
    // again.
    EXPECT_FALSE(eventually([] { return dovanState("active") == "true"; }, 20s));
}

TEST_F(CloudRelayOnDesktop, KeepsNothingInTheClearAndIgnoresRecordsEditedOrSwappedOnTheServer)
{
    {
        RunningDovan running;
        ASSERT_TRUE(eventually([&] { return status()["available"].toBool(); }));
        EXPECT_EQ(command("enableDovan"), "Dovan enabled") << qPrintable(lastErrors);
        EXPECT_EQ(running.stop(SIGTERM), 0);
    }
    // The names of fields and commands, and the device ID, are looked for in the contents of the
    // stored records. The -l option prints the files that match, so no output means that none did.
    const auto found =
        run("grep",
            {"-rlE", "dovanEnabled|enableDovan|Dovan enabled|commandRequest|macName|" + deviceID, webDavPath("dav")});
    EXPECT_EQ(found.output, "");

    // Swapped: the status record put in the mailbox's place, with a command pending in the real one.
    companion({"command", "enableDovan", "--wait", "0"});
    const QString mailbox = recordPath(dovan::mailboxRecord::namePrefix);
    // QFile::rename() and QFile::copy() refuse to overwrite, so a leftover must go first, and the
    // rename then frees the name for the copy.
    QFile::remove(mailbox + ".pending");
    ASSERT_TRUE(QFile::rename(mailbox, mailbox + ".pending"));
    ASSERT_TRUE(QFile::copy(recordPath(dovan::statusRecord::namePrefix), mailbox));
    {
        RunningDovan running;
        ASSERT_TRUE(eventually([&] { return status()["available"].toBool(); }));
        const int puts = countLines(requestsLog(), mailboxPut());
        // Gives the relay a poll to act on it, were it fooled.
        EXPECT_FALSE(eventually([] { return dovanState("active") == "true"; }, 10s));
        EXPECT_EQ(countLines(requestsLog(), mailboxPut()), puts);
        running.stop(SIGTERM);
    }

    // Edited: one byte of a pending command changed.
    companion({"command", "enableDovan", "--wait", "0"});
    QFile file(mailbox);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Flips the lowest bit of the middle byte, 0x41 to 0x40 for instance, which keeps the length
    // the same. Reading left the position at the end, so seek(0) is needed to write in place.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
    file.seek(0);
    file.write(bytes);
    file.close();
    RunningDovan running;
    ASSERT_TRUE(eventually([&] { return status()["available"].toBool(); }));
    EXPECT_FALSE(eventually([] { return dovanState("active") == "true"; }, 10s));
    // And the relay is not wedged by either.
    EXPECT_EQ(command("enableDovan"), "Dovan enabled") << qPrintable(lastErrors);
}

TEST_F(CloudRelayOnDesktop, StaysResponsiveWhileTheServerHangsAndRecoversAfterwards)
{
    RunningDovan running;
    ASSERT_TRUE(eventually([&] { return status()["available"].toBool(); }));
    const qint64 server = webDavProcessID();
    // A process ID that could not be read comes back as 0, and kill() with 0 signals the test's
    // own process group.
    ASSERT_GT(server, 0);
    ::kill(pid_t(server), SIGSTOP);
    // Wakes the server even when an assertion ends the test early; after a normal run the second
    // SIGCONT changes nothing.
    const auto resume = qScopeGuard([server] { ::kill(pid_t(server), SIGCONT); });

    // The next look at the mailbox comes within 8 s, and a request that is not answered gives up after 15 s.
    QElapsedTimer elapsed;
    elapsed.start();
    // The two limits add up to 23 s, which fits in these 30. Meanwhile Dovan must answer each
    // local question in under 1 s, so a request that hangs must not block it.
    while (elapsed.elapsed() < 30'000) {
        QElapsedTimer asking;
        asking.start();
        EXPECT_EQ(dovanState("active"), "false");
        EXPECT_LT(asking.elapsed(), 1000);
        if (running.log().contains("Relay status: Cloud relay unavailable:"))
            break;
        QThread::msleep(500);
    }
    EXPECT_TRUE(running.log().contains("Relay status: Cloud relay unavailable: the network is unavailable"))
        << qPrintable(running.log());
    ::kill(pid_t(server), SIGCONT);
    EXPECT_EQ(command("enableDovan"), "Dovan enabled") << qPrintable(lastErrors);

    // Signed out while running: the relay says so and leaves the server alone.
    EXPECT_EQ(test::dovan({"cloud", "sign-out"}).exitCode, 0);
    ASSERT_TRUE(eventually([&] {
        return running.log().contains(
            "Relay status: Cloud relay unavailable: sign in to the same WebDAV account on both devices: here, with "
            "\"dovan cloud sign-in ADDRESS USER\" in a terminal");
    }));
    const QByteArray requests = readFile(requestsLog());
    // 20 s is longer than two of the 8 s gaps between looks, so a relay that still polled would
    // have added to the log.
    EXPECT_FALSE(eventually([&] { return readFile(requestsLog()) != requests; }, 20s));
}

TEST_F(CloudRelayOnDesktop, AMailboxThatTheServerPutsBackRunsNothingTwice)
{
    RunningDovan running;
    ASSERT_TRUE(eventually([&] { return status()["available"].toBool(); }));
    const QString mailbox = recordPath(dovan::mailboxRecord::namePrefix);
    const auto polls = [&] {
        return QString::fromUtf8(readFile(requestsLog()))
            .count("GET /dav/" + QString(dovan::companionCloudContainer) + "/mac-mailbox-v1-");
    };

    // Held still while the companion leaves its command, so that the bytes are taken before Dovan takes it.
    const int puts = countLines(requestsLog(), mailboxPut());
    ::kill(pid_t(running.processID()), SIGSTOP);
    // Started before the companion, so it can overstate the command's age but not understate it.
    QElapsedTimer sinceCommand;
    sinceCommand.start();
    QProcess companion;
    companion.start(programPath("dovan-companion"),
                    QStringList{"relay", "command", "enableDovan", "--wait", "30"} + relayOptions());
    companion.write(secrets());
    companion.closeWriteChannel();
    const bool isLeft = eventually([&] { return countLines(requestsLog(), mailboxPut()) >= puts + 1; });
    const QByteArray pending = readFile(mailbox);
    ::kill(pid_t(running.processID()), SIGCONT);
    ASSERT_TRUE(isLeft);
    ASSERT_TRUE(eventually([&] { return companion.state() == QProcess::NotRunning; }, 40s));
    ASSERT_TRUE(companion.readAllStandardOutput().contains("Dovan enabled"));
    // Turned off by other means than the relay, so that a second run of the old command would show
    // as active again.
    EXPECT_EQ(test::dovan({"deactivate"}).exitCode, 0);
    ASSERT_EQ(dovanState("active"), "false");

    // The server brings back the earlier bytes while the command still lives.
    const QString restored = mailbox + ".restored";
    QFile file(restored);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pending);
    file.close();
    // The bytes were written under another name and are moved into place, so Dovan cannot read
    // half of them.
    ASSERT_TRUE(QFile::remove(mailbox) && QFile::rename(restored, mailbox));
    const int pollsAtRestore = polls();
    ASSERT_TRUE(eventually([&] { return polls() >= pollsAtRestore + 2; }, 40s));
    // Past 30 s the command would be refused for its age, and the test would prove nothing about
    // repeats.
    if (sinceCommand.elapsed() >= 30'000)
        GTEST_SKIP() << "the command had expired before Dovan read the restored mailbox";
    EXPECT_EQ(dovanState("active"), "false");
    EXPECT_FALSE(eventually([] { return dovanState("active") == "true"; }, 2s));
}

} // namespace
