#include "tests/desktop/RunningDovan.h"
#include "tests/support/LocalHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gmock/gmock.h>

#include <csignal>

using namespace test;

namespace {

CommandResult callDovan(const QString& method, const QStringList& arguments = {})
{
    return run(
        "dbus-send",
        QStringList{"--session", "--print-reply=literal", "--dest=com.pellworth.Dovan", "/com/pellworth/Dovan", method}
            + arguments);
}

TEST(OutsideContractOnDesktop, QueriesStartNothingButActionsDo)
{
    startServices({"logind"});
    EXPECT_EQ(dovan({"get-state"}).output, "unavailable");
    EXPECT_EQ(dovan({"get-remaining"}).output, "unavailable");

    const auto result = dovan({"focus-filter", "--activate", "--preset", "custom", "--hours", "1", "--minutes", "30"});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_THAT(dovan({"get-state"}).output.toStdString(),
                testing::StartsWith("active=true intervalIndex=9 allowsDisplaySleep=false keepAwakeWithClosedLid=false "
                                    "customSeconds=5400 customHours=2 remaining=01:"));
    dovan({"focus-filter"});
    EXPECT_TRUE(eventuallyHolds({}));
}

TEST(OutsideContractOnDesktop, FailureAndBadUsageSayWhy)
{
    const auto misuse = dovan({"set-duration", "2h"});
    EXPECT_EQ(misuse.exitCode, 2);
    EXPECT_TRUE(misuse.errors.contains("5m, 10m"));

    const auto withoutDisplay = run("env", {"-u", "DISPLAY", programPath("dovan"), "activate"});
    EXPECT_EQ(withoutDisplay.exitCode, 1);
    EXPECT_EQ(withoutDisplay.output, "");
    EXPECT_TRUE(withoutDisplay.errors.contains("Could not open Dovan deep link URL."));
}

TEST(OutsideContractOnDesktop, TenLaunchesAtOnceLeaveOneInstanceAndLoseNoLink)
{
    storePreferences({{"showWindow", false}});
    std::array<QProcess, 10> launches;
    for (auto& launch : launches)
        launch.start(programPath("dovan"), {"dovan://duration?preset=4h"});

    const auto isRunning = [](const QProcess& launch) { return launch.state() != QProcess::NotRunning; };
    ASSERT_TRUE(eventually([&] { return std::ranges::count_if(launches, isRunning) == 1; }));
    for (const auto& launch : launches)
        EXPECT_EQ(launch.exitCode(), 0);
    auto& survivor = *std::ranges::find_if(launches, isRunning);
    EXPECT_EQ(dovanState("intervalIndex"), "5");
    survivor.terminate();
    survivor.waitForFinished();
    EXPECT_EQ(survivor.readAllStandardError().count("applyActiveInterval: 5"), 10);
}

TEST(OutsideContractOnDesktop, IntentsAreMethodsOnTheBusAndTheControlStateFollows)
{
    const RunningDovan program;
    QProcess monitor;
    monitor.start("dbus-monitor", {"member=ReloadControl"});
    monitor.waitForReadyRead();

    const QString intents = "com.pellworth.Dovan.";
    EXPECT_EQ(callDovan(intents + "SetDuration", {"string:8h", "int64:0", "int64:0", "int64:0"}).output.trimmed(),
              "Dovan duration updated");
    EXPECT_EQ(callDovan(intents + "Toggle").output.trimmed(), "Dovan toggled");
    EXPECT_NE(callDovan(intents + "OpenPane", {"string:nowhere"}).exitCode, 0);
    EXPECT_NE(callDovan(intents + "SetDuration", {"string:8h"}).exitCode, 0);
    EXPECT_TRUE(callDovan("org.freedesktop.DBus.Introspectable.Introspect").output.contains("FocusFilter"));

    const auto state = QJsonDocument::fromJson(readFile("/run/user/0/dovan/group.com.pellworth.dovan.json"));
    EXPECT_EQ(state["control.awake.active"], true);
    EXPECT_EQ(state["control.duration.preset"], "8h");
    EXPECT_TRUE(state["control.awake.remaining"].toString().startsWith('0'));
    EXPECT_TRUE(eventually([&] { return monitor.peek(4096).contains("com.pellworth.dovan.control.awake"); }));
    monitor.kill();
    monitor.waitForFinished();
}

TEST(OutsideContractOnDesktop, MalformedLinksAndAnUnwritableFileLoseNothing)
{
    storePreferences({{"iconIndex", 2}, {"showWindow", false}, {"dovan.onboarding.state", "completed"}});
    const auto before = readFile(preferencesPath());
    ASSERT_EQ(run("mount", {"--bind", "-o", "ro", preferencesPath(), preferencesPath()}).exitCode, 0);
    const RunningDovan program;

    dovan({"dovan://%zz:port", "dovan://duration?index=99999999999999999999", "ftp://activate", "dovan://closed-lid",
           "dovan://duration?preset=custom&seconds=9223372036854775807", "dovan://activate"});
    EXPECT_TRUE(dovanState("remaining").startsWith("2562047788015215:"));
    EXPECT_EQ(readFile(preferencesPath()), before);
}

TEST(OutsideContractOnDesktop, SignalsReachAConfiguredServiceEvenAtQuit)
{
    LocalHttpServer server;
    overlayBuildInfo({{"analyticsURL", server.url().toString()}, {"analyticsAppID", "test"}});
    RunningDovan program;
    dovan({"dovan://toggle?source=control_center"});
    ASSERT_EQ(program.stop(SIGTERM), 0);

    QStringList received;
    for (const auto& request : server.requests) {
        for (const auto& signal : QJsonDocument::fromJson(request.body)["signals"].toArray()) {
            const auto parameters = signal.toObject().value("parameters").toObject();
            EXPECT_EQ(parameters["distribution"], "direct");
            EXPECT_EQ(parameters["product_platform"], "linux");
            received.append(signal.toObject().value("name").toString() + parameters["source"].toString());
        }
    }
    EXPECT_THAT(received,
                testing::IsSupersetOf({"app_launched", "mac_action_invokedcontrol_center", "dovan_activated"}));
}

} // namespace
