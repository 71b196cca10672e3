/*
 * Runs Dovan on a private desktop with companion programs against it, and checks pairing,
 * commands, trust and how Dovan holds up under load or without its services. Each Companion keeps
 * its identity in a folder of its own, so two of them are two devices to Dovan. The fixture's
 * pair() starts a request and answers the alert with key presses. After that, a command prints
 * JSON lines, the answer first and a status snapshot later, which the static helpers pick apart.
 */
#include "tests/desktop/RunningDovan.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace test;
using testing::HasSubstr;

namespace {

const QVariantMap companionsOn{{"companionSetupEnabled", true}};
const QStringList companionServices{"avahi", "keychain", "sound", "logind", "notifications", "screen-saver"};

/// A companion of its own, with its key and what it knows in a folder outside Dovan's reach.
struct Companion {
    // The folder comes right after the verb, so verbs that take none, such as discover and crowd,
    // are run without this.
    CommandResult operator()(const QString& verb, const QStringList& arguments = {}) const
    {
        return run(programPath("dovan-companion"), QStringList{verb, folder} + arguments);
    }

    QJsonObject payload(const QString& verb, const QStringList& arguments = {}) const
    {
        return lastPayload((*this)(verb, arguments).output);
    }

    // Reads the first line of the output, which holds the answer; a snapshot may follow on a later
    // one. A line that is not JSON gives an empty object, so the comparison in the test fails
    // rather than the parsing.
    static QJsonObject lastPayload(const QString& output)
    {
        return QJsonDocument::fromJson(output.section('\n', 0, 0).toUtf8()).object()["payload"].toObject();
    }

    /// The snapshot that followed the answer.
    static QJsonObject snapshot(const QString& output)
    {
        // Lines of other types are passed over. Without a snapshot the result is empty, and the
        // test's comparison with an expected text fails.
        for (const QString& line : output.split('\n')) {
            const QJsonObject envelope = QJsonDocument::fromJson(line.toUtf8()).object();
            if (envelope["type"] == "statusSnapshot")
                return envelope["payload"].toObject();
        }
        return {};
    }

    QString folder;
};

struct CompanionOnDesktop : testing::Test {
    void SetUp() override
    {
        startServices(companionServices);
        // The desktop's opener hands pages to the browser that this names.
        setBrowser("0");
        qputenv("BROWSER", browser.toUtf8());
    }
    // The variable belongs to the whole test process, so it would otherwise reach the tests that
    // run later in it.
    void TearDown() override { qunsetenv("BROWSER"); }

    /// A browser that notes each page that it is given, and answers with the status.
    void setBrowser(const QByteArray& status) const
    {
        QFile file(browser);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The page is noted before the exit, so a browser that reports failure, as with status 1,
        // still leaves its line in the file. Without the execute permission set below, the script
        // could not be run as a program.
        file.write("#!/bin/sh\necho \"$1\" >> '" + opened.toUtf8() + "'\nexit " + status + '\n');
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    Companion companion(const QString& name) { return {folders.path() + '/' + name}; }

    /// Starts the request, and answers the alert as the user would.
    CommandResult pair(const Companion& phone, std::optional<bool> allows, const QStringList& arguments = {})
    {
        // True allows the request and false denies it; with no value, no alert is expected and
        // none is looked for. The process runs alongside, since it waits for an answer that this
        // method has yet to give.
        QProcess process;
        process.start(programPath("dovan-companion"), QStringList{"pair", phone.folder} + arguments);
        if (allows) {
            QString window;
            EXPECT_TRUE(eventually([&] {
                window = xdotool({"search", "--onlyvisible", "--name", "Pairing Request"}).section('\n', 0, 0);
                return !window.isEmpty();
            }));
            // Keys go to the window that has the focus, so the activation is repeated until the
            // alert is the active one.
            EXPECT_TRUE(eventually([&] {
                xdotool({"windowactivate", window});
                return xdotool({"getactivewindow"}) == window;
            }));
            // Allow is one step back from Deny, which has the focus; Return always denies.
            xdotool(*allows ? QStringList{"key", "--delay", "50", "shift+Tab", "space"} : QStringList{"key", "Return"});
        }
        EXPECT_TRUE(eventually([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(60)));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
                QString::fromUtf8(process.readAllStandardError()).trimmed()};
    }

    // Members are initialised in the order of their declaration, and the two paths below are built
    // from this folder, so it must stay first.
    QTemporaryDir folders;
    QString browser = folders.filePath("browser");
    QString opened = folders.filePath("opened");
};

TEST_F(CompanionOnDesktop, AClientFindsDovanPairsThroughTheAlertDrivesItAndIsTrustedAfterARestart)
{
    auto program = std::make_unique<RunningDovan>(companionsOn);
    EXPECT_TRUE(
        eventually([] { return run(programPath("dovan-companion"), {"discover"}).output.contains("deviceID="); }));

    const Companion phone = companion("phone");
    EXPECT_EQ(phone("status").exitCode, 1);
    EXPECT_EQ(phone.payload("command", {"enableDovan"})["message"], "Pairing approval required on Mac");

    const auto paired = pair(phone, true, {"--name", "Ada's phone"});
    ASSERT_EQ(paired.exitCode, 0) << paired.errors.toStdString();
    EXPECT_EQ(Companion::lastPayload(paired.output)["approved"], true);

    struct Case {
        QStringList arguments;
        bool success;
        QString message;
    };
    // The cases run in order against one Dovan: enableDovan turns it on, so toggleDovan turns it
    // off. Index 9 takes its length from --seconds, where 90 is accepted and 0 is refused.
    const Case cases[] = {
        {{"enableDovan"}, true, "Dovan enabled"},
        {{"toggleDovan"}, true, "Dovan toggled"},
        {{"disableDovan"}, true, "Dovan disabled"},
        {{"setDuration", "--index", "2"}, true, "Dovan duration updated"},
        {{"setDuration", "--index", "9", "--seconds", "90"}, true, "Dovan duration updated"},
        {{"setDuration", "--index", "9", "--seconds", "0"}, false, "Dovan command parameters are invalid"},
        {{"enableDeepControl"}, true, "Deep Control enabled"},
        {{"disableDeepControl"}, true, "Deep Control disabled"},
        {{"enableClosedLidMode"}, true, "Closed Lid Mode enabled"},
        {{"disableClosedLidMode"}, true, "Closed Lid Mode disabled"},
        {{"enableAllowDisplaySleep"}, true, "Display sleep allowed"},
        {{"disableAllowDisplaySleep"}, true, "Display sleep prevented"},
        {{"requestStatus"}, true, "Status requested"},
        {{"openDirectDownload"}, true, "Dovan website opened"},
        {{"setOutputVolume", "--level", "0.3"}, true, "Mac volume changed"},
        {{"setDisplayBrightness", "--level", "0.5"}, false, "Mac brightness unavailable"},
        {{"deepUnlock"}, false, "deepUnlock.notReady"},
        {{"lockMac"}, true, "Mac locked"},
    };
    for (const auto& [arguments, success, message] : cases) {
        const auto answer = phone("command", arguments);
        const auto result = Companion::lastPayload(answer.output);
        EXPECT_EQ(result["success"], success) << arguments.join(' ').toStdString();
        EXPECT_EQ(result["message"], message) << arguments.join(' ').toStdString();
        // A refused command must be followed by a snapshot too, so that the companion sees the
        // state as it now is.
        EXPECT_THAT(answer.output.toStdString(), HasSubstr("\"type\":\"statusSnapshot\""));
    }
    // Deep Control works on this X11 session with XTest, so the companion sees it as the settings show it.
    EXPECT_EQ(Companion::snapshot(phone("command", {"enableDeepControl"}).output)["deepControlState"], "enabled");
    EXPECT_EQ(Companion::snapshot(phone("command", {"disableDeepControl"}).output)["deepControlState"], "disabled");
    // The level of 0.3 that was sent above must arrive as 30%.
    EXPECT_THAT(run("pactl", {"get-sink-volume", "speakers"}).output.toStdString(), HasSubstr("30%"));
    EXPECT_EQ(readFile(opened), "https://dovan.example/download\n");
    setBrowser("1");
    EXPECT_EQ(phone.payload("command", {"openDirectDownload"})["message"], "Dovan website unavailable");
    // The refused call with 0 seconds came last, so finding 90 here shows that it stored nothing.
    EXPECT_EQ(storedPreference("activeInterval").toInt(), 9);
    EXPECT_EQ(storedPreference("customIntervalSeconds").toInt(), 90);

    // Heartbeats come every twelve seconds, so 14 s are enough to see one.
    const auto watched = phone("watch", {"--seconds", "14"});
    EXPECT_THAT(watched.output.toStdString(), HasSubstr(R"({"payload":{"connectedPeerCount":1},"type":"heartbeat"})"));

    // The old Dovan must be gone before the new one starts; assigning without this would construct
    // the new one first.
    program.reset();
    program = std::make_unique<RunningDovan>(companionsOn);
    EXPECT_TRUE(eventually([&] { return phone("status").exitCode == 0; }));
    EXPECT_EQ(phone.payload("command", {"enableDovan"})["message"], "Dovan enabled");
}

TEST_F(CompanionOnDesktop, WithNoPowerServiceTurningOnIsNoSuccessAndTheSnapshotSaysWhatThePopoverSays)
{
    stopServices({"logind"});
    // A power manager that owns its name and never answers: the reply waits until its hold counts as refused.
    startServices({"silent-power"});
    RunningDovan program(companionsOn);
    const Companion phone = companion("phone");
    ASSERT_EQ(pair(phone, true).exitCode, 0);

    const QString refusal = "Dovan is on, but sleep is not prevented: no power service granted it";
    const auto enabled = phone("command", {"enableDovan"});
    EXPECT_EQ(Companion::lastPayload(enabled.output)["success"], false);
    EXPECT_EQ(Companion::lastPayload(enabled.output)["message"], refusal);
    // Dovan stays on, and takes the hold once a service comes.
    EXPECT_EQ(Companion::snapshot(enabled.output)["dovanEnabled"], true);
    EXPECT_EQ(Companion::snapshot(enabled.output)["remainingTimeDescription"], "Sleep Not Prevented: No Power Service");

    // The refused enableDovan still left Dovan on, so the first toggle turns it off, which needs
    // no power service, and the second meets the same refusal again.
    const std::pair<const char*, QJsonObject> toggles[]{
        {"off", {{"success", true}, {"message", "Dovan toggled"}}},
        {"on", {{"success", false}, {"message", refusal}}},
    };
    for (const auto& [state, answer] : toggles) {
        const auto toggled = Companion::lastPayload(phone("command", {"toggleDovan"}).output);
        EXPECT_EQ(toggled["success"], answer["success"]) << state;
        EXPECT_EQ(toggled["message"], answer["message"]) << state;
    }

    // No command is sent here: Dovan must take the hold by itself when the service appears.
    startServices({"logind"});
    EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));
    const auto kept = phone("command", {"enableDovan"});
    EXPECT_EQ(Companion::lastPayload(kept.output)["success"], true);
    EXPECT_EQ(Companion::lastPayload(kept.output)["message"], "Dovan enabled");
    EXPECT_EQ(Companion::snapshot(kept.output)["remainingTimeDescription"], "indefinite");
}

TEST_F(CompanionOnDesktop, DovanIsAnnouncedOnceAvahiComesAndAgainWhenItComesBack)
{
    stopServices({"avahi"});
    RunningDovan program(companionsOn);
    EXPECT_TRUE(eventually([&] { return program.log().contains("the Avahi daemon is not running"); }));
    const auto isFound = [] { return run(programPath("dovan-companion"), {"discover"}).output.contains("deviceID="); };
    // The first round covers a Dovan that started before Avahi, the second an Avahi that went away
    // and came back.
    for (int round = 0; round < 2; ++round) {
        startServices({"avahi"});
        EXPECT_TRUE(eventually(isFound)) << "round " << round;
        stopServices({"avahi"});
    }
}

TEST_F(CompanionOnDesktop, AnotherKeyWithTheSameNameAndTokenIsAStranger)
{
    RunningDovan program(companionsOn);
    const Companion phone = companion("phone");
    ASSERT_EQ(pair(phone, true, {"--name", "Ada's phone", "--stable"}).exitCode, 0);

    // The impostor knows everything but the private key.
    const Companion impostor = companion("impostor");
    // QFile::copy() does not make folders, so this one must exist first. Only pairing.json is
    // copied, which leaves the phone's private key behind.
    QDir().mkpath(impostor.folder);
    QFile::copy(phone.folder + "/pairing.json", impostor.folder + "/pairing.json");
    const QString token =
        QJsonDocument::fromJson(readFile(phone.folder + "/pairing.json")).object().value("trustToken").toString();
    // Every string contains the empty one, so the search for the token below means something only
    // when there is a token.
    ASSERT_FALSE(token.isEmpty());

    EXPECT_EQ(impostor("status").exitCode, 1);
    EXPECT_EQ(impostor.payload("command", {"enableDovan"})["message"], "Pairing approval required on Mac");
    EXPECT_EQ(dovanState("active"), "false");

    const auto refused = pair(impostor, false, {"--name", "Ada's phone", "--stable"});
    const auto response = Companion::lastPayload(refused.output);
    EXPECT_EQ(response["approved"], false);
    EXPECT_EQ(response["reason"], "Pairing denied on Mac");
    EXPECT_FALSE(response.contains("trustToken"));
    EXPECT_FALSE(refused.output.contains(token));

    // Denying the impostor must not take away the trust that the real companion already has under
    // the same name.
    EXPECT_EQ(phone("status").exitCode, 0);
    EXPECT_EQ(impostor("status").exitCode, 1);
}

TEST_F(CompanionOnDesktop, ACompanionThatLeavesDuringTheAlertTakesTheAlertAlongAndIsNotStored)
{
    RunningDovan program(companionsOn);
    const Companion leaver = companion("leaver");
    QProcess pairing;
    pairing.start(programPath("dovan-companion"), {"pair", leaver.folder});
    ASSERT_TRUE(eventually([] { return !windowGeometry("Pairing Request").isEmpty(); }));
    // This kills outright, so the companion has no chance to say that it leaves, and Dovan must
    // notice the loss by itself.
    pairing.kill();
    EXPECT_TRUE(eventually([] { return windowGeometry("Pairing Request").isEmpty(); }));
    EXPECT_EQ(leaver("status").exitCode, 1);
    EXPECT_FALSE(program.log().contains("Stored trusted peer"));
}

TEST_F(CompanionOnDesktop, StrangersByTheHundredCannotCrowdOutAPairedCompanion)
{
    RunningDovan program(companionsOn);
    const Companion phone = companion("phone");
    ASSERT_EQ(pair(phone, true).exitCode, 0);
    // Read only where the memory check below is compiled in, hence maybe_unused.
    [[maybe_unused]] const double before = program.residentKilobytes();

    QProcess idle;
    QProcess noisy;
    idle.start(programPath("dovan-companion"), {"crowd", "--count", "100", "--seconds", "30"});
    noisy.start(programPath("dovan-companion"), {"crowd", "--count", "100", "--garbage", "--seconds", "30"});
    // Waiting for this message makes sure that the crowd has made itself felt before the paired
    // companion is tried.
    EXPECT_TRUE(eventually([&] { return program.log().contains("More messages about unpaired peers"); }));

    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(phone.payload("command", {"toggleDovan"})["message"], "Dovan toggled");
        QElapsedTimer elapsed;
        elapsed.start();
        // Asked from the command line and not by the companion, this shows that local requests are
        // not held up by the crowd either.
        EXPECT_EQ(dovan({"get-state"}).exitCode, 0);
        EXPECT_LT(elapsed.elapsed(), 1000);
    }
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps what is freed aside for a while, so its figure says nothing.
    EXPECT_LT(program.residentKilobytes() - before, 64 * 1024);
#endif

    idle.kill();
    noisy.kill();
    idle.waitForFinished();
    noisy.waitForFinished();
    EXPECT_EQ(phone("status").exitCode, 0);
    // Strangers fill the log only so far.
    EXPECT_LT(program.log().count("Stranger"), 100);
}

TEST_F(CompanionOnDesktop, MemoryStaysFlatThroughThousandsOfCommandsStatusRequestsAndHeartbeats)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps what is freed aside for a while, so memory says nothing";
#elif defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer's record of each thread's recent accesses grows with what the program does, up "
                    "to a limit of its own, so memory says nothing";
#endif
    // A heartbeat every quarter of a second rather than every twelve.
    qputenv("DOVAN_TIME_SCALE", "50");
    // Dovan inherits the variable, so it is set before Dovan starts. The guard unsets it for later
    // tests, even when a failed assertion leaves this one early.
    const auto realTime = qScopeGuard([] { qunsetenv("DOVAN_TIME_SCALE"); });
    RunningDovan program(companionsOn);
    const Companion phone = companion("phone");
    ASSERT_EQ(pair(phone, true).exitCode, 0);

    QProcess watching;
    watching.start(programPath("dovan-companion"), {"watch", phone.folder, "--seconds", "60"});
    // Each switch is paired with its opposite, so the list ends with both turned off again, and
    // growth cannot be put down to a setting left on.
    const QStringList commands{"enableDovan",  "requestStatus", "enableAllowDisplaySleep",
                               "disableDovan", "statusRequest", "disableAllowDisplaySleep"};
    QProcess soaking;
    soaking.start(programPath("dovan-companion"),
                  {"soak", phone.folder, "--commands", commands.join(','), "--count", "3000", "--every", "75"});
    MemorySamples samples;
    const bool isDone = eventually(
        [&] {
            while (soaking.canReadLine()) {
                // The second word of each line is the step count, paired with the memory measured
                // as the line is read.
                const double steps = QString::fromUtf8(soaking.readLine()).section(' ', 1, 1).toDouble();
                samples.emplace_back(steps, program.residentKilobytes());
            }
            return soaking.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(90));
    ASSERT_TRUE(isDone && soaking.exitCode() == 0) << soaking.readAllStandardError().toStdString();
    // One line comes for every 75 commands, and 3000 / 75 = 40.
    ASSERT_EQ(samples.size(), 40U);
    watching.kill();
    watching.waitForFinished();

    // Memory that grew with use kept 2 to 4 KB a command.
    EXPECT_LT(steadyGrowthPerStep(samples), 0.5)
        << "from " << samples.front().second << " kB to " << samples.back().second << " kB";
}

TEST_F(CompanionOnDesktop, ALockedOrAbsentKeychainRefusesPairingWithoutAskingAndLosesNoPairing)
{
    RunningDovan program(companionsOn);
    const Companion phone = companion("phone");
    ASSERT_EQ(pair(phone, true).exitCode, 0);
    const QString token =
        QJsonDocument::fromJson(readFile(phone.folder + "/pairing.json")).object().value("trustToken").toString();
    ASSERT_FALSE(token.isEmpty());

    const Companion newcomer = companion("newcomer");
    // The keychain is locked in the first round and gone in the second. Each round ends with a
    // fresh one, so the second starts from a working keychain.
    for (const bool isLocked : {true, false}) {
        if (isLocked) {
            run("dbus-send",
                {"--session", "--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                 "org.freedesktop.Secret.Service.Lock", "array:objpath:/org/freedesktop/secrets/collection/login"});
        } else {
            stopServices({"keychain"});
        }
        // No answer is given because no alert may appear: the request must be refused without
        // asking the user.
        const auto refused = pair(newcomer, std::nullopt);
        const auto response = Companion::lastPayload(refused.output);
        EXPECT_EQ(response["approved"], false);
        EXPECT_EQ(response["reason"], "pairingStorageUnavailable");
        EXPECT_TRUE(windowGeometry("Pairing Request").isEmpty());
        // The paired companion is refused as well while the keychain cannot be read, yet it must
        // be let in again without a new pairing once the keychain is back.
        EXPECT_EQ(phone("status").exitCode, 1);
        stopServices({"keychain"});
        startServices({"keychain"});
        EXPECT_TRUE(eventually([&] { return phone("status").exitCode == 0; }));
    }

    EXPECT_FALSE(program.log().contains(token));
    EXPECT_FALSE(program.log().contains("PRIVATE KEY"));
    for (const QString& folder : {QDir::homePath(), qEnvironmentVariable("XDG_RUNTIME_DIR")}) {
        // The keyrings folder is left out because the keychain's own files are there. Anywhere
        // else under the home or runtime folder, a file with the token or a private key fails the
        // test.
        const auto found = run("grep", {"-rlF", "--exclude-dir=keyrings", "-e", token, "-e", "PRIVATE KEY", folder});
        EXPECT_TRUE(found.output.isEmpty()) << found.output.toStdString();
    }
}

} // namespace
