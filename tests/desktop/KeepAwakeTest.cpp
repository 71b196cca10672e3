/*
 * Drives Dovan through its command line, links, clicks, keys and signals, then checks three things
 * against each other: the inhibitions that are held, the state that Dovan reports, and what the
 * started services have logged. The services a test starts, and whether they come before or after
 * the program, decide whether a hold can be granted at all. Effects reach other processes with a
 * delay, so most expectations poll. A check that something is absent needs an earlier wait to show
 * that the moment for it has come.
 */
#include "tests/desktop/RunningDovan.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

#include <csignal>

using namespace test;

namespace {

// What is held while active under the default settings, which keep the display on as well. With
// allowsDisplay set, "idle" is missing from it.
const QStringList sleepAndIdle{"idle", "sleep"};

// The count must be exact, so a text that is there twice does not match the default of one. The
// text may be any part of a line, and its case counts.
bool eventuallyLogs(const QString& service, const QString& text, int times = 1)
{
    return eventually([&] { return serviceLog(service).count(text) == times; });
}

// Any answer other than the expected word, an error's text included, counts as not yet and is
// polled again.
bool becomesActive(bool isActive)
{
    return eventually([&] { return dovanState("active") == (isActive ? "true" : "false"); });
}

TEST(KeepAwakeOnDesktop, HoldsFollowTheSettings)
{
    startServices({"logind"});
    const RunningDovan program({{"allowsDisplay", true}});

    EXPECT_EQ(dovan({"activate"}).output, "Dovan activated");
    EXPECT_TRUE(eventuallyHolds({"sleep"}));
    // The lid hold is added to the one for sleep, and idling stays allowed.
    dovan({"dovan://closed-lid?on=1"});
    EXPECT_TRUE(eventuallyHolds({"handle-lid-switch", "sleep"}));
    // Deep awake brings the idle hold although allowsDisplay is still set, and the second link of
    // the same call drops the lid's: {"handle-lid-switch", "sleep"} becomes {"idle", "sleep"}.
    dovan({"dovan://deep-awake-enabled?on=1", "dovan://closed-lid?on=0"});
    EXPECT_TRUE(eventuallyHolds(sleepAndIdle));
    EXPECT_EQ(dovan({"deactivate"}).output, "Dovan deactivated");
    EXPECT_TRUE(eventuallyHolds({}));
}

TEST(KeepAwakeOnDesktop, NothingIsHeldOnceDovanHasGone)
{
    startServices({"logind"});
    for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
        RunningDovan program({{"launchActivate", true}});
        // Without this wait the check for no holds below could pass before any had been taken.
        ASSERT_TRUE(eventuallyHolds(sleepAndIdle));
        // SIGTERM and SIGINT let the program end in order with 0. SIGKILL cannot be caught, so no
        // code of Dovan's runs, and the holds must go because logind sees their file descriptors
        // close.
        EXPECT_EQ(program.stop(signal), signal == SIGKILL ? -1 : 0);
        EXPECT_TRUE(eventuallyHolds({}));
    }
}

TEST(KeepAwakeOnDesktop, ARefusalIsToldAndHoldsAreTakenWhenLogindComesOrComesBack)
{
    startServices({"notifications"});
    RunningDovan program;
    dovan({"dovan://activate", "dovan://closed-lid?on=1"});
    EXPECT_TRUE(eventuallyLogs("notifications", "body: 'Dovan cannot prevent sleep"));
    // Looked at once, which means something because the refusal's notification has already
    // arrived.
    EXPECT_FALSE(serviceLog("notifications").contains("now active"));
    EXPECT_TRUE(program.log().contains("Failed to disable idle sleep"));
    // A refused activation stays wanted, which is why the holds are taken below without another
    // request. The closed-lid setting goes back to off instead, so no lid hold is expected then.
    EXPECT_EQ(dovanState("active"), "true");
    EXPECT_EQ(dovanState("keepAwakeWithClosedLid"), "false");

    startServices({"logind"});
    EXPECT_TRUE(eventuallyHolds(sleepAndIdle));

    stopServices({"logind"});
    // logind reads its inhibitors back from this directory as it starts. With them gone, a hold
    // that shows up afterwards must have been asked for anew.
    run("rm", {"-r", "/run/systemd/inhibit"});
    startServices({"logind"});
    EXPECT_TRUE(eventuallyHolds(sleepAndIdle));
}

/// Whether the text is on the shown popover, as a screen reader reads it.
bool popoverSays(const QString& text)
{
    // The quotes make the whole text match, not a part of a longer one.
    return run(sourcePath("tools/desktop/accessibility-tree"), {"Dovan"}).output.contains('"' + text + '"');
}

TEST(KeepAwakeOnDesktop, WithNoPowerServiceNothingClaimsToKeepTheComputerAwake)
{
    startServices({"accessibility-bus", "tray"});
    const RunningDovan program({{"keepAwakeWithClosedLid", true}});
    const auto activation = dovan({"activate"});
    EXPECT_EQ(activation.exitCode, 1);
    EXPECT_EQ(activation.output, "");
    EXPECT_EQ(activation.errors,
              "dovan: Dovan cannot prevent sleep: no power service granted it. It will as soon as one does.");
    EXPECT_EQ(dovanState("active"), "true");
    EXPECT_EQ(dovanState("keepAwakeWithClosedLid"), "false");
    // The time left is the last value of the line, so it may hold spaces.
    EXPECT_TRUE(dovan({"get-state"}).output.endsWith(" remaining=Sleep Not Prevented: No Power Service"));
    EXPECT_EQ(dovan({"get-remaining"}).output, "Sleep Not Prevented: No Power Service");

    // The popover is opened once and not clicked again, so its text must change in place when
    // logind comes.
    click(trayIconGeometry().center());
    EXPECT_TRUE(eventually([] { return popoverSays("Sleep Not Prevented: No Power Service"); }));
    startServices({"logind"});
    EXPECT_TRUE(eventually([] { return popoverSays("Keeping System Awake"); }));
    EXPECT_EQ(dovanState("remaining"), "indefinite");
    // Activating what is already active reports afresh whether sleep is prevented: 1 before logind
    // came, 0 now.
    const auto again = dovan({"activate"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.errors, "");
}

TEST(KeepAwakeOnDesktop, SessionServicesAreAskedAndGetOnlyTheirOwnCookiesBack)
{
    const QString services = "session-inhibitors";
    startServices({services});
    const RunningDovan program({{"launchActivate", true}});
    // The session manager gets one call for each purpose, with the flag 4 for suspending and 8 for
    // idling. The calls below, to the other services, carry just a name and a reason.
    EXPECT_TRUE(eventuallyLogs(services, R"(Inhibit "com.pellworth.Dovan" 0 "Keeping the computer awake" 4)"));
    EXPECT_TRUE(eventuallyLogs(services, R"(Inhibit "com.pellworth.Dovan" 0 "Keeping the display on" 8)"));
    EXPECT_TRUE(eventuallyLogs(services, R"(Inhibit "Dovan" "Keeping the computer awake")"));
    EXPECT_TRUE(eventuallyLogs(services, R"(Inhibit "Dovan" "Keeping the display on")"));

    dovan({"deactivate"});
    // The session manager's method is spelt Uninhibit and the others' UnInhibit, so the two counts
    // do not mix. Each is two, one for each hold taken above.
    EXPECT_TRUE(eventuallyLogs(services, " Uninhibit ", 2));
    EXPECT_TRUE(eventuallyLogs(services, " UnInhibit 1", 2));
}

void sendSignal(const QString& service, const QString& signal)
{
    // The service's file holds its process ID, whose newline must go before it can be an argument
    // of kill.
    run("kill", {"-" + signal, QString::fromUtf8(readFile("/run/services/" + service)).trimmed()});
}

// A power manager and a screen saver that own their names and never answer, and logind stopped for a while.
TEST(KeepAwakeOnDesktop, ServicesThatDoNotAnswerAreNotWaitedForAndTheirLateCookiesAreHandedBack)
{
    startServices({"logind", "silent-power"});
    const RunningDovan program;

    // A stopped logind still owns its name on the bus, so a call to it is neither refused nor
    // answered, unlike one to a service that is absent.
    sendSignal("logind", "STOP");
    const auto withoutAnswers = dovan({"activate"});
    EXPECT_EQ(withoutAnswers.exitCode, 1);
    EXPECT_TRUE(withoutAnswers.errors.contains("Dovan cannot prevent sleep")) << withoutAnswers.errors.toStdString();
    sendSignal("logind", "CONT");
    // The grant comes after the command has already reported failure, and must still be taken up.
    EXPECT_TRUE(eventuallyHolds(sleepAndIdle));
    EXPECT_TRUE(eventually([] { return dovanState("active") == "true"; }));
    dovan({"deactivate"});

    // logind's hold alone is a grant.
    const auto withLogind = dovan({"activate"});
    EXPECT_EQ(withLogind.exitCode, 0);
    EXPECT_EQ(withLogind.errors, "");
    EXPECT_TRUE(eventuallyHolds(sleepAndIdle));

    // Each activation asked the power manager and the screen saver once, and ended or ends its holds.
    sendSignal("silent-power", "USR1");
    dovan({"deactivate"});
    // Two activations asked two services each, which makes four. The first had ended before any
    // cookie came, so its cookies can be handed back only as they arrive.
    EXPECT_TRUE(eventuallyLogs("silent-power", "UnInhibit", 4));
}

TEST(KeepAwakeOnDesktop, ATimedSpellEndsByItself)
{
    startServices({"logind", "notifications"});
    const RunningDovan program;
    EXPECT_EQ(dovan({"set-duration", "custom", "--seconds", "3"}).output, "Dovan duration updated");
    dovan({"activate"});

    EXPECT_TRUE(eventuallyLogs("notifications", "body: 'Dovan is now active for 3 seconds.'"));
    EXPECT_TRUE(eventuallyLogs("notifications", "body: 'Dovan is now inactive.'"));
    // Both notifications have come by now, so no holds means a spell that ended, not one that
    // never began.
    EXPECT_TRUE(eventuallyHolds({}));
    EXPECT_EQ(dovan({"get-remaining"}).output, "inactive");
}

TEST(KeepAwakeOnDesktop, TheChargerStartsAndStopsIt)
{
    startServices({"logind", "charger"});
    const RunningDovan program({{"chargerActivate", true}, {"chargerDeactivate", true}});
    dovan({"activate"});

    // The spell was begun by hand, and unplugging ends it all the same.
    run("tee", {"/run/charger"}, "off");
    EXPECT_TRUE(becomesActive(false));
    run("tee", {"/run/charger"}, "on");
    EXPECT_TRUE(eventuallyHolds(sleepAndIdle));
}

TEST(KeepAwakeOnDesktop, EndingClosedLidProtectionBehindAClosedLidWarns)
{
    startServices({"logind", "notifications", "lid"});
    const RunningDovan program({{"launchActivate", true}, {"keepAwakeWithClosedLid", true}});
    ASSERT_TRUE(eventuallyHolds({"handle-lid-switch", "idle", "sleep"}));
    // With --print-reply, dbus-send waits for the answer, so the property is set before the link
    // is sent.
    run("dbus-send",
        {"--system", "--print-reply", "--dest=org.freedesktop.UPower", "/org/freedesktop/UPower",
         "org.freedesktop.DBus.Properties.Set", "string:org.freedesktop.UPower", "string:LidIsClosed",
         "variant:boolean:true"});

    // The lid's signal is on its way long before the link has been handed over.
    dovan({"dovan://closed-lid?on=0"});
    EXPECT_TRUE(eventuallyLogs("notifications", "summary: 'Closed-Lid Sleep Warning'"));
    EXPECT_TRUE(eventuallyHolds(sleepAndIdle));
}

TEST(KeepAwakeOnDesktop, DeepControlResetsTheIdleCounterAndLeavesThePointer)
{
    const RunningDovan program({{"launchActivate", true}, {"deepAwakeEnabled", true}});
    xdotool({"mousemove", "300", "200"});
    const auto idle = [] { return std::chrono::milliseconds(run("xprintidle").output.toLongLong()); };

    using namespace std::chrono_literals;
    // The counter runs in real time, so the limit must lie well above 50 seconds. The test gives
    // no input meanwhile, so a later fall below 50 seconds comes from Dovan.
    ASSERT_TRUE(eventually([&] { return idle() > 50s; }, 90s));
    EXPECT_TRUE(eventually([&] { return idle() < 50s; }));
    EXPECT_TRUE(xdotool({"getmouselocation"}).startsWith("x:300 y:200"));
}

TEST(KeepAwakeOnDesktop, TheStoredShortcutTogglesFromAnotherWindowWhateverTheLocksAndSaysSo)
{
    startServices({"logind", "notifications"});
    const RunningDovan program({{"toggleDovanShortcut", "Ctrl+Alt+K"}});
    QProcess other;
    other.start("xev");
    // The keys must be pressed while a window of another program is the active one.
    ASSERT_TRUE(eventually([] { return xdotool({"getactivewindow", "getwindowname"}) == "Event Tester"; }));

    // With nothing of Dovan's on the screen, a notification tells what the keys did.
    xdotool({"key", "ctrl+alt+k"});
    EXPECT_TRUE(becomesActive(true));
    EXPECT_TRUE(eventuallyLogs("notifications", "body: 'Dovan is now active indefinitely.'"));
    // X reports the locks as modifiers of the key press, so a grab for Ctrl+Alt alone would miss
    // it once they are on.
    xdotool({"key", "Caps_Lock", "Num_Lock", "ctrl+alt+k"});
    EXPECT_TRUE(becomesActive(false));
    EXPECT_TRUE(eventuallyLogs("notifications", "body: 'Dovan is now inactive.'"));
    other.kill();
    // A QProcess must not be destroyed while its program still runs.
    other.waitForFinished();
}

TEST(KeepAwakeOnDesktop, ARightClickOnTheIconTogglesEvenInATrayThatStartsLate)
{
    const RunningDovan program;
    // Started after Dovan, which must notice the tray when it appears.
    startServices({"tray"});
    constexpr int rightButton = 3;
    click(trayIconGeometry().center(), rightButton);
    EXPECT_TRUE(becomesActive(true));
}

TEST(KeepAwakeOnDesktop, MemoryStaysFlatThroughHundredsOfCountdownsLinksAndNotifications)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps what is freed aside for a while, so memory says nothing";
#elif defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer's record of each thread's recent accesses grows with what the program does, up "
                    "to a limit of its own, so memory says nothing";
#endif
    startServices({"logind", "notifications", "tray"});
    // A countdown of two seconds ends in a twenty-fifth of one.
    qputenv("DOVAN_TIME_SCALE", "50");
    // Unset however the test ends, a failed ASSERT included, so that later tests in this process
    // run in real time.
    const auto realTime = qScopeGuard([] { qunsetenv("DOVAN_TIME_SCALE"); });
    RunningDovan program({{"showNotification", true}});
    ASSERT_EQ(dovan({"set-duration", "custom", "--seconds", "2"}).exitCode, 0);

    MemorySamples samples;
    for (int round = 1; round <= 160; ++round) {
        // Each change of state takes or drops the holds, changes the icon and posts a notification.
        ASSERT_EQ(dovan({"activate"}).exitCode, 0);
        ASSERT_TRUE(becomesActive(false)) << "the countdown did not end";
        ASSERT_EQ(dovan({"dovan://activate?source=control_center", "dovan://deactivate"}).exitCode, 0);
        // 160 rounds give 32 samples, the first after round 5.
        if (round % 5 == 0)
            samples.emplace_back(round, program.residentKilobytes());
    }
    // Memory that grew with use kept 2 to 5 KB at each change.
    EXPECT_LT(steadyGrowthPerStep(samples), 0.5)
        << "from " << samples.front().second << " kB to " << samples.back().second << " kB";
}

} // namespace
