/*
 * Drives the built dovan program from outside, as a shell, a link opener or another program on the
 * session bus would, and checks exit codes, error texts, stored files and the holds that logind
 * lists. A test either lets a dovan command start the program in the background, where
 * stopInstance can end it, or owns a process through RunningDovan. Preferences, services and
 * environment variables are put in place before the start that depends on them. State is read back
 * with get-state, which starts nothing, so the answer "unavailable" doubles as proof that no
 * instance is running.
 */
#include "Platform/files/Files.h"
#include "tests/desktop/RunningDovan.h"
#include "tests/support/LocalHttpServer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>

using namespace test;

namespace {

// The method comes with its interface in front, and the arguments in dbus-send's typed form, such
// as "string:8h" or "int64:0". An error reply makes dbus-send exit with a code other than 0 and
// print the reason to its error output, which is what the refusal checks read.
CommandResult callDovan(const QString& method, const QStringList& arguments = {})
{
    return run(
        "dbus-send",
        QStringList{"--session", "--print-reply=literal", "--dest=com.pellworth.Dovan", "/com/pellworth/Dovan", method}
            + arguments);
}

/// Ends the Dovan that a command started in the background, as logging out would.
void stopInstance()
{
    // The bus knows which process owns the name, so this also finds an instance that the test did
    // not start itself. A reply such as "(uint32 4242,)" yields 4242.
    const QString owner = busCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus.GetConnectionUnixProcessID", {"com.pellworth.Dovan"});
    const auto processID = QRegularExpression(R"(uint32 (\d+))").match(owner).captured(1).toInt();
    // Without an owner nothing is captured and the number is 0. It must not reach kill, where 0
    // means the whole process group of the test.
    ASSERT_GT(processID, 0) << owner.toStdString();
    ASSERT_EQ(kill(processID, SIGTERM), 0);
    // Waits for the name to go, so that the next command starts a new instance instead of reaching
    // the one that is quitting. A failed assertion here leaves only this function; the calling
    // test goes on.
    ASSERT_TRUE(eventually([] { return dovan({"get-state"}).output == "unavailable"; }));
}

TEST(OutsideContractOnDesktop, QueriesStartNothingButActionsDo)
{
    startServices({"logind"});
    EXPECT_EQ(dovan({"get-state"}).output, "unavailable");
    EXPECT_EQ(dovan({"get-remaining"}).output, "unavailable");

    // 1 hour and 30 minutes are 3600 + 1800 = 5400 seconds, and customHours gives them in whole
    // hours as 2. The countdown is already running when it is read, so only the hour of the
    // remaining time is compared.
    const auto result = dovan({"focus-filter", "--activate", "--preset", "custom", "--hours", "1", "--minutes", "30"});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_THAT(dovan({"get-state"}).output.toStdString(),
                testing::StartsWith("active=true intervalIndex=9 allowsDisplaySleep=false keepAwakeWithClosedLid=false "
                                    "customSeconds=5400 customHours=2 remaining=01:"));
    // Without --activate the command ends what the filter began, and logind must then list no hold
    // of Dovan's.
    dovan({"focus-filter"});
    EXPECT_TRUE(eventuallyHolds({}));
}

TEST(OutsideContractOnDesktop, FailureAndBadUsageSayWhy)
{
    // Exit code 2 stands for a wrong call. A correct call that cannot be carried out ends with 1,
    // as the case without a display does further down.
    const auto misuse = dovan({"set-duration", "2h"});
    EXPECT_EQ(misuse.exitCode, 2);
    EXPECT_TRUE(misuse.errors.contains("5m, 10m"));

    // Refused before anything starts, so none of these leaves a Dovan running.
    const std::pair<QStringList, QString> refusals[]{
        {{"dovan://duration?preset=2h"}, "A duration needs preset= one of 5m"},
        {{"dovan://closed-lid?enabled=maybe"}, "The link needs enabled=true or enabled=false."},
        {{"set-duration", "custom", "--hours", "-1"}, "--hours takes a whole number from 0 up, not '-1'."},
        {{"focus-filter", "--activate", "--hours", "2"}, "count only for the custom preset"},
        {{"dovan://duration?preset=custom&hours=24&seconds=1"}, "A custom time runs from 1 second to 24 hours."},
        {{"dovan://duration?preset=1h&hours=2"}, "count only for preset=custom."},
    };
    // The reason goes to the error output behind the program's name, and the normal output stays
    // empty, so a script that reads it never takes an error for an answer. The case of 24 hours
    // and 1 second is 86401 seconds, one more than the limit allows.
    for (const auto& [arguments, reason] : refusals) {
        const auto refused = dovan(arguments);
        EXPECT_EQ(refused.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(refused.errors.startsWith("dovan: ") && refused.errors.contains(reason))
            << refused.errors.toStdString();
        EXPECT_EQ(refused.output, "");
    }
    EXPECT_EQ(dovan({"get-state"}).output, "unavailable");

    // The subcommand and the link have to fail alike. env takes DISPLAY away from this one command
    // only; the test keeps its own.
    for (const auto& arguments : {QStringList{"activate"}, QStringList{"dovan://activate"}}) {
        const auto withoutDisplay = run("env", QStringList{"-u", "DISPLAY", programPath("dovan")} + arguments);
        EXPECT_EQ(withoutDisplay.exitCode, 1);
        EXPECT_EQ(withoutDisplay.output, "");
        EXPECT_EQ(withoutDisplay.errors, "dovan: Dovan is not running, and there is no display to start it on.");
    }
}

TEST(OutsideContractOnDesktop, ALinkWhileDovanIsNotRunningStartsItInTheBackgroundAndReturns)
{
    startServices({"logind"});
    // The window stays closed and the onboarding counts as done, so the window awaited below can
    // be put down to the unknown link.
    storePreferences({{"showWindow", false}, {"dovan.onboarding.state", "completed"}});
    QProcess link;
    link.start(programPath("dovan"), {"dovan://duration?preset=4h", "dovan://activate", "dovan://nowhere?x=1"});
    // A command that stayed on as the program itself would still be running after ten seconds, and
    // the wait would return false.
    ASSERT_TRUE(link.waitForFinished(10'000)) << "the link became Dovan itself";
    // The settings open for a link that Dovan does not know, and the command says so.
    EXPECT_EQ(link.exitCode(), 2);
    EXPECT_EQ(link.readAllStandardError(),
              "dovan: 'dovan://nowhere?x=1': Dovan has no such link, so it opened its "
              "settings instead. \"man dovan\" lists the links.\n");
    EXPECT_TRUE(eventually([] { return !windowGeometry("Start").isEmpty(); }));
    // The 4h preset has index 5; 8h has 6 and custom has 9 in the other tests. Reading 5 here,
    // with the holds below, shows that the bad link at the end cost the two before it nothing.
    EXPECT_EQ(dovanState("intervalIndex"), "5");
    EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));

    const QString applications = QDir::homePath() + "/.local/share/applications";
    QDir().mkpath(applications);
    auto entry = readFile(sourcePath("packaging/com.pellworth.Dovan.desktop"));
    // The packaged entry relies on the search path to find the program. The copy names the built
    // one in full, so that xdg-open starts the program under test and no installed one.
    entry.replace("Exec=dovan", "Exec=" + programPath("dovan").toUtf8());
    ASSERT_TRUE(platform::writeFileAtomically(applications + "/com.pellworth.Dovan.desktop", entry));
    ASSERT_EQ(run("xdg-mime", {"default", "com.pellworth.Dovan.desktop", "x-scheme-handler/dovan"}).exitCode, 0);
    // The opener must find no instance, or it would show only that a running Dovan takes links.
    stopInstance();
    QProcess opener;
    opener.start("xdg-open", {"dovan://toggle"});
    ASSERT_TRUE(opener.waitForFinished(10'000)) << "xdg-open waits for Dovan to quit";
    EXPECT_EQ(opener.exitCode(), 0);
    // The toggle can only end in active=true if the new instance began inactive, although the one
    // before it was active when it was stopped.
    EXPECT_TRUE(eventually([] { return dovanState("active") == "true"; }));
}

TEST(OutsideContractOnDesktop, WithoutItsOwnPathTheCommandRunsNothingOfTheCurrentFolder)
{
    if constexpr (checksLeaksAtExit)
        GTEST_SKIP() << "The leak checker cannot stop the threads of a program that has no /proc";
    // A folder that holds a program where an installation holds Dovan's.
    QTemporaryDir folder;
    // The path below the folder is the one that a lookup relative to the current folder would
    // arrive at.
    const QString decoy = folder.filePath("lib/dovan/dovan");
    QDir().mkpath(QFileInfo(decoy).path());
    QFile file(decoy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho decoy ran\n");
    // Closing writes the buffered script out, so the decoy is complete before the command runs.
    file.close();
    // A script needs the read permission as well, because its interpreter opens the file to read
    // it.
    file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    // With a /proc of its own that knows no process, the command cannot read where it lies.
    const auto result = run(
        "unshare",
        {"-m", "sh", "-c",
         "mount -t tmpfs none /proc && cd '" + folder.path() + "' && exec '" + programPath("dovan") + "' activate"});
    // The mount lives in a namespace of its own and disappears with the command. exec puts dovan
    // in the shell's place, so this is the exit code of dovan itself. Had the mount or the cd
    // failed, the chain would have stopped there, and the exact error text below would not match.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "");
    // A copy, because result is const and a build with the thread checker has lines to take out
    // first.
    QString errors = result.errors;
#if defined(__SANITIZE_THREAD__)
    // The thread checker's runtime cannot read the program's path either, and says so on its own lines first.
    errors.remove(QRegularExpression(R"(^==\d+==WARNING: reading executable name failed with errno 2, [^\n]*\n)",
                                     QRegularExpression::MultilineOption));
#endif
    EXPECT_EQ(errors,
              "dovan: cannot find the Dovan program: /proc/self/exe cannot be read (No such file or "
              "directory). Is /proc mounted?");
}

TEST(OutsideContractOnDesktop, TenStartsAtOnceLeaveOneInstanceAndNoFailure)
{
    storePreferences({{"showWindow", false}, {"dovan.onboarding.state", "completed"}});
    std::array<QProcess, 10> starts;
    for (auto& start : starts)
        start.start(programPath("dovan"));

    // A process that is still starting counts as running too, so the count begins at ten and
    // cannot pass through one too early.
    const auto isRunning = [](const QProcess& launch) { return launch.state() != QProcess::NotRunning; };
    ASSERT_TRUE(eventually([&] { return std::ranges::count_if(starts, isRunning) == 1; }));
    // An exit code means something only for a process that has ended, so the survivor is left out.
    // It is killed when the array is destroyed at the end of the test.
    for (auto& start : starts) {
        if (!isRunning(start)) {
            EXPECT_EQ(start.exitCode(), 0) << start.readAllStandardError().toStdString();
        }
    }
}

TEST(OutsideContractOnDesktop, TenLinksAtOnceStartOneInstanceAndLoseNone)
{
    LocalHttpServer server;
    // Set before the first start, because the commands inherit the variable that points to this
    // file, and so does the instance that one of them starts.
    overlayBuildInfo({{"analyticsURL", server.url().toString()}, {"analyticsAppID", "test"}});
    storePreferences({{"showWindow", false}, {"dovan.onboarding.state", "completed"}});
    std::array<QProcess, 10> links;
    for (auto& link : links)
        link.start(programPath("dovan"), {"dovan://duration?preset=4h"});
    for (auto& link : links) {
        // Ten commands compete for one start here, so each gets twice the time that the single
        // link gets above.
        ASSERT_TRUE(link.waitForFinished(20'000));
        EXPECT_EQ(link.exitCode(), 0) << link.readAllStandardError().toStdString();
    }
    EXPECT_EQ(dovanState("intervalIndex"), "5");

    // Signals may be sent as late as at quit, so the requests are read only after the instance has
    // gone.
    stopInstance();
    QStringList received;
    for (const auto& request : server.requests) {
        for (const auto& signal : QJsonDocument::fromJson(request.body)["signals"].toArray()) {
            const auto fields = signal.toObject();
            // A signal without a source leaves nothing behind the space, which is why the launch
            // is counted below as "app_launched " with a space at its end.
            received.append(fields["name"].toString() + ' ' + fields["parameters"]["source"].toString());
        }
    }
    // One launch shows that a single instance came up, and ten actions show that the links of the
    // nine other commands reached it. The interval index alone could not tell, since the ten links
    // ask for the same duration.
    EXPECT_EQ(received.count("app_launched "), 1);
    EXPECT_EQ(received.count("mac_action_invoked deep_link"), 10);
}

TEST(OutsideContractOnDesktop, IntentsAreMethodsOnTheBusAndTheControlStateFollows)
{
    const RunningDovan program;
    QProcess monitor;
    monitor.start("dbus-monitor", {"member=ReloadControl"});
    // The first output shows that the monitor is connected. Signals sent before that would be
    // missed.
    monitor.waitForReadyRead();

    const QString intents = "com.pellworth.Dovan.";
    // The arguments are the preset, then hours, minutes and seconds, and all four are required:
    // the call with the preset alone is refused below.
    EXPECT_EQ(callDovan(intents + "SetDuration", {"string:8h", "int64:0", "int64:0", "int64:0"}).output.trimmed(),
              "Dovan duration updated");
    EXPECT_EQ(callDovan(intents + "Toggle").output.trimmed(), "Dovan toggled");
    EXPECT_NE(callDovan(intents + "OpenPane", {"string:nowhere"}).exitCode, 0);
    EXPECT_NE(callDovan(intents + "SetDuration", {"string:8h"}).exitCode, 0);
    // The bus takes the times that the command line takes, and says why it refuses the others.
    const std::pair<QStringList, QString> refusals[]{
        {{"custom", "0", "0", "-5"}, "Hours, minutes and seconds are whole numbers from 0 up."},
        {{"custom", "0", "0", "9223372036854775807"}, "The custom time can be at most 24 hours."},
        {{"custom", "0", "0", "4611686018427387904"}, "The custom time can be at most 24 hours."},
        {{"custom", "24", "0", "1"}, "The custom time can be at most 24 hours."},
        {{"4h", "0", "5", "0"}, "Hours, minutes and seconds count only for the custom preset."},
    };
    // Besides the plain cases, such as 24 hours and 1 second, the table holds the largest 64-bit
    // number and 2 to the power of 62. The latter times 1000 is a multiple of 2 to the power of 64
    // and would wrap round to 0, so the limit has to be checked before such arithmetic can bring
    // the value back into range.
    for (const auto& [arguments, reason] : refusals) {
        const auto refused = callDovan(
            intents + "SetDuration",
            {"string:" + arguments[0], "int64:" + arguments[1], "int64:" + arguments[2], "int64:" + arguments[3]});
        EXPECT_NE(refused.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(refused.errors.contains(reason)) << refused.errors.toStdString();
    }
    // The 8h preset set at the beginning is still chosen, so the refused calls changed nothing.
    EXPECT_EQ(dovanState("intervalIndex"), "6");
    EXPECT_EQ(callDovan(intents + "SetDuration", {"string:custom", "int64:24", "int64:0", "int64:0"}).output.trimmed(),
              "Dovan duration updated");
    // 24 * 3600 = 86400 seconds: the limit itself is still allowed.
    EXPECT_EQ(dovanState("customSeconds"), "86400");
    // Any program may hand links to the bus without the command, and they too get in only what the command takes.
    const auto open = [](const QString& link) {
        // gdbus reads the parameters as text: a list with one quoted link, then an empty map of
        // platform data. The link must therefore contain no single quote.
        return run("gdbus",
                   {"call", "--session", "--dest", "com.pellworth.Dovan", "--object-path", "/com/pellworth/Dovan",
                    "--method", "org.freedesktop.Application.Open", "['" + link + "']", "{}"});
    };
    for (const QString time : {"hours=24&seconds=1", "seconds=4611686018427387904"}) {
        const auto refused = open("dovan://duration?preset=custom&" + time);
        EXPECT_NE(refused.exitCode, 0) << time.toStdString();
        EXPECT_TRUE(refused.errors.contains("A custom time runs from 1 second to 24 hours."))
            << refused.errors.toStdString();
    }
    EXPECT_EQ(dovanState("customSeconds"), "86400");
    EXPECT_EQ(open("dovan://duration?preset=custom&seconds=86399").exitCode, 0);
    // 86399 seconds are 23:59:59, just inside the limit. Being different from 86400, the value
    // proves that the link was carried out and that the older one did not merely stay.
    EXPECT_EQ(dovanState("customSeconds"), "86399");
    // Leaves the custom preset, so that index 9 below can only come from the call with zeros.
    EXPECT_EQ(callDovan(intents + "SetDuration", {"string:8h", "int64:0", "int64:0", "int64:0"}).exitCode, 0);
    // Zeros are the bus's way of giving no time: the custom preset then takes the custom time that is stored.
    EXPECT_EQ(callDovan(intents + "SetDuration", {"string:custom", "int64:0", "int64:0", "int64:0"}).output.trimmed(),
              "Dovan duration updated");
    EXPECT_EQ(dovanState("intervalIndex"), "9");
    // The stored 86399 seconds are a second short of 24 hours and are given as 24 whole hours.
    EXPECT_EQ(dovanState("customHours"), "24");
    // Back to 8h, which the state file is expected to name below.
    EXPECT_EQ(callDovan(intents + "SetDuration", {"string:8h", "int64:0", "int64:0", "int64:0"}).exitCode, 0);
    EXPECT_TRUE(callDovan("org.freedesktop.DBus.Introspectable.Introspect").output.contains("FocusFilter"));

    const auto state = QJsonDocument::fromJson(readFile("/run/user/0/dovan/group.com.pellworth.dovan.json"));
    EXPECT_EQ(state["control.awake.active"], true);
    EXPECT_EQ(state["control.duration.preset"], "8h");
    // Started with 8 hours, the remaining time has a leading zero whether it still reads 08 or
    // already 07.
    EXPECT_TRUE(state["control.awake.remaining"].toString().startsWith('0'));
    // peek leaves the text in the buffer, so a later attempt sees it from its beginning again.
    // Reading it would lose a name that arrives in two pieces.
    EXPECT_TRUE(eventually([&] { return monitor.peek(4096).contains("com.pellworth.dovan.control.awake"); }));
    // dbus-monitor does not end by itself.
    monitor.kill();
    monitor.waitForFinished();
}

TEST(OutsideContractOnDesktop, MalformedLinksAndAnUnwritableFileLoseNothing)
{
    // Stored before the mount, because RunningDovan stores its own defaults when it is created and
    // can no longer write them by then.
    storePreferences({{"iconIndex", 2}, {"showWindow", false}, {"dovan.onboarding.state", "completed"}});
    const auto before = readFile(preferencesPath());
    // Binding the file onto itself makes it a read-only mount point. That stops root too, which
    // file permissions would not, and it also keeps another file from being renamed over it.
    ASSERT_EQ(run("mount", {"--bind", "-o", "ro", preferencesPath(), preferencesPath()}).exitCode, 0);
    const RunningDovan program;

    const auto refused =
        dovan({"dovan://%zz:port", "dovan://duration?index=99999999999999999999", "ftp://activate",
               "dovan://closed-lid", "dovan://duration?preset=custom&seconds=9223372036854775807", "dovan://activate"});
    EXPECT_EQ(refused.exitCode, 2);
    // Five of the six links are refused, each with a line of its own. The links contain "dovan:"
    // but no space after it, so quoting them does not raise the count.
    EXPECT_EQ(refused.errors.count("dovan: "), 5);
    EXPECT_EQ(dovanState("active"), "true");
    // The stored preferences name no interval, so 8 is the default, and the refused duration links
    // left it alone.
    EXPECT_EQ(dovanState("intervalIndex"), "8");
    EXPECT_EQ(readFile(preferencesPath()), before);
}

TEST(OutsideContractOnDesktop, AValueDovanCannotReadCostsOnlyThatValueAndIsToldOnce)
{
    startServices({"logind", "notifications"});
    // Lists nested 5000 deep are more than QJsonDocument accepts, and 1e999 below is beyond the
    // range of a double. Either one makes it reject the whole text, yet the values around them
    // have to survive.
    const QByteArray deep = QByteArray(5000, '[') + QByteArray(5000, ']');
    const QByteArray damaged = R"({"showWindow": false, "dovan.onboarding.state": "completed", "activeInterval": 6,
        "customIntervalHours": 1e999, "companion.cloud.deviceID.v1": "3f1c2a9e-0d4b-4e57-9a51-6c2f8e1b7d30",
        "companion.cloud.takenCommands.v1": {"mailbox": "m", "commands": )"
        + deep + "}}";
    ASSERT_TRUE(platform::writeFileAtomically(preferencesPath(), damaged));
    // Looks like what a save leaves behind when it is interrupted; the next start has to clear it
    // away.
    const QString unfinished = QFileInfo(preferencesPath()).path() + "/.preferences.json.saving-Ab12Cd";
    ASSERT_TRUE(platform::writeFileAtomically(unfinished, "half"));

    ASSERT_EQ(dovan({"activate"}).exitCode, 0);
    EXPECT_EQ(dovanState("intervalIndex"), "6");
    // The damaged text is kept byte for byte, so nothing is lost by writing a clean file in its
    // place.
    EXPECT_EQ(readFile(preferencesPath() + ".unreadable"), damaged);
    EXPECT_FALSE(QFile::exists(unfinished));
    const auto stored = QJsonDocument::fromJson(readFile(preferencesPath()));
    EXPECT_EQ(stored["companion.cloud.deviceID.v1"], "3f1c2a9e-0d4b-4e57-9a51-6c2f8e1b7d30");
    // The unreadable value is left out altogether and not stored as its default.
    EXPECT_TRUE(stored["customIntervalHours"].isUndefined());
    EXPECT_EQ(stored["dovan.onboarding.state"], "completed");
    const QString told = "Some settings could not be read and are back to their defaults.";
    const QString activated = "Dovan is now active for 8 hours.";
    ASSERT_TRUE(eventually([&] { return serviceLog("notifications").contains(activated); }));
    // The log may hold the text of one notification more than once, so the second start is
    // compared with the counts of the first and not with 1.
    const auto toldAtFirst = serviceLog("notifications").count(told);
    const auto activatedAtFirst = serviceLog("notifications").count(activated);
    EXPECT_GT(toldAtFirst, 0);

    stopInstance();
    ASSERT_EQ(dovan({"activate"}).exitCode, 0);
    EXPECT_EQ(dovanState("intervalIndex"), "6");
    // An unchanged count of the other text means something only once the second activation has
    // reached the log.
    ASSERT_TRUE(eventually([&] { return serviceLog("notifications").count(activated) == 2 * activatedAtFirst; }));
    EXPECT_EQ(serviceLog("notifications").count(told), toldAtFirst);
    // The clean file gave no cause for a second copy.
    EXPECT_FALSE(QFile::exists(preferencesPath() + ".unreadable-2"));
}

TEST(OutsideContractOnDesktop, SignalsReachAConfiguredServiceEvenAtQuit)
{
    LocalHttpServer server;
    overlayBuildInfo({{"analyticsURL", server.url().toString()}, {"analyticsAppID", "test"}});
    RunningDovan program;
    dovan({"dovan://toggle?source=control_center"});
    // Besides asking for a clean exit, this waits for the end of the process, so signals that are
    // sent while quitting are in before they are read.
    ASSERT_EQ(program.stop(SIGTERM), 0);

    QStringList received;
    for (const auto& request : server.requests) {
        for (const auto& signal : QJsonDocument::fromJson(request.body)["signals"].toArray()) {
            const auto parameters = signal.toObject().value("parameters").toObject();
            EXPECT_EQ(parameters["distribution"], "direct");
            EXPECT_EQ(parameters["product_platform"], "linux");
            // Name and source are joined without a separator, hence
            // "mac_action_invokedcontrol_center" below.
            received.append(signal.toObject().value("name").toString() + parameters["source"].toString());
        }
    }
    // Further signals and their order do not matter; these three must be among them.
    EXPECT_THAT(received,
                testing::IsSupersetOf({"app_launched", "mac_action_invokedcontrol_center", "dovan_activated"}));
}

} // namespace
