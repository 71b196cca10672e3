/*
 * Runs the program on a real desktop and steers it from outside with clicks, keys and xdotool,
 * then judges it by its windows, its stored preferences and the requests that reach a local
 * server. The first case walks through the tour for a new user, the second opens windows from the
 * About pane one after another. Window sizes and button positions are fixed numbers, so a change
 * of layout has to be repeated here.
 */
#include "tests/desktop/RunningDovan.h"
#include "tests/support/LocalHttpServer.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace test;

namespace {

/// The sheet of the settings window, a window of its own that is known by its size.
QString sheetWindow()
{
    QString sheet;
    const bool isShown = eventually([&] {
        for (const auto& window : xdotool({"search", "--onlyvisible", "--classname", "dovan"}).split('\n')) {
            // The output ends in a line break, so splitting it leaves an empty entry that is no
            // window.
            if (!window.isEmpty() && xdotool({"getwindowgeometry", window}).contains("Geometry: 560x480"))
                sheet = window;
        }
        return !sheet.isEmpty();
    });
    return isShown ? sheet : QString();
}

void pressKeys(const QString& window, const QStringList& keys)
{
    for (const QString& key : keys) {
        // The window is activated before each key, since the key goes to whatever has the focus.
        xdotool({"windowactivate", "--sync", window, "key", "--clearmodifiers", key});
        // Gives the program time to act on a key, as there is no common sign to wait for between
        // steps.
        QTest::qWait(300);
    }
}

TEST(AboutOnDesktop, ANewUserIsToldWhatDovanIsAndHearsNothingNewOfThisRelease)
{
    RunningDovan program({{"dovan.onboarding.state", "pending"}});
    ASSERT_TRUE(settledWindow("Start").isValid()) << "the settings window opens for a new user";

    const QString sheet = sheetWindow();
    ASSERT_FALSE(sheet.isEmpty()) << "the tour is shown";
    // A click on the dimmed window behind must not bury the tour, or nothing could be reached any more.
    const QRect settings = settledWindow("Start");
    click(settings.bottomLeft() + QPoint(40, -80));
    EXPECT_TRUE(eventually([&] { return xdotool({"getactivewindow"}).trimmed() == sheet.trimmed(); }));

    // Next three times, Escape is Back, then Next and Done.
    pressKeys(sheet, {"Return", "Return", "Return", "Escape", "Return"});
    // From page 1 the keys lead to 2, 3 and 4, back to 3 and to 4 again. The tour is then on its
    // last page but not finished.
    EXPECT_EQ(storedPreference("dovan.onboarding.state"), "pending") << "Escape closed the tour";
    pressKeys(sheet, {"Return"});
    ASSERT_TRUE(eventually([] { return storedPreference("dovan.onboarding.state") == "completed"; }));
    // Finishing the tour also marks the running release as seen, with none left pending, so a new
    // user is not shown its news.
    EXPECT_EQ(storedPreference("dovan.whatsNew.lastSeenRelease"), "2.3.0 (1)");
    EXPECT_FALSE(storedPreference("dovan.whatsNew.pendingRelease").isValid());
    EXPECT_TRUE(program.isRunning());
}

TEST(AboutOnDesktop, EachButtonOpensOneWindowAndIsCountedByTheService)
{
    LocalHttpServer service;
    // Only the roadmap gets a list of features. Everything else, analytics included, is just
    // accepted with 202.
    service.respond = [](const LocalHttpServer::Request& request) {
        if (request.url.path().endsWith("/features"))
            return LocalHttpServer::Response{.body = R"({"features": [{"id": "a", "title": "Timers by day"}]})"};
        return LocalHttpServer::Response{.status = 202};
    };
    // Points analytics and the roadmap at the local server before the program is started.
    overlayBuildInfo({{"analyticsURL", service.url("/analytics").toString()},
                      {"analyticsAppID", "about-test"},
                      {"roadmapBaseURL", service.url("/api").toString()},
                      {"roadmapID", "0123456789abcdef01234567"}});
    // This is the release the program itself records in the case above, so it counts as already
    // seen.
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    const QRect about = settledWindow("About");
    ASSERT_TRUE(about.isValid());

    // Where the header lays out its buttons: three columns, under the fan.
    const auto button = [&](int column, int row) {
        // Column 1 in row 0 gives 122 + 216 = 338 and 262, measured from the top left corner of
        // the window.
        return about.topLeft() + QPoint(122 + 216 * column, 262 + 39 * row);
    };
    const std::tuple<QPoint, QString, QString> actions[] = {
        {button(1, 0), "Versions", "active_action_versions"},
        {button(2, 0), "Dovan Roadmap", "active_action_roadmap"},
        {button(0, 1), "Follow Us", "active_action_follow_us"},
        {button(1, 1), "Dovan Credits", "active_action_credits"},
    };
    for (const auto& [position, windowTitle, action] : actions) {
        // A plain copy, because lambdas below capture it and not every compiler accepts that for a
        // structured binding.
        const QString title = windowTitle;
        click(position);
        ASSERT_TRUE(settledWindow(title).isValid()) << title.toStdString();
        const auto window = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
        // Moves the new window aside, so that the second click reaches the button and not the
        // window in front of it.
        xdotool({"windowmove", "--sync", window, "760", "40"});
        click(position);
        // That no second window opens cannot be polled for, so a fixed time has to pass before
        // counting.
        QTest::qWait(500);
        EXPECT_EQ(windowGeometries("^" + title + "$").size(), 1) << title.toStdString();
        xdotool({"windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"});
        EXPECT_TRUE(eventually([&] { return windowGeometries("^" + title + "$").isEmpty(); }));

        const auto counted = [&, action = action] {
            return std::ranges::count_if(service.requests, [&](const LocalHttpServer::Request& request) {
                return request.url.path() == "/analytics" && request.body.contains(action.toUtf8());
            });
        };
        // At least one, since the second click on the button may be counted as well.
        EXPECT_TRUE(eventually([&] { return counted() >= 1; })) << action.toStdString();
    }
    // The path joins the base address and the roadmap id set above, which shows that the roadmap
    // window used both.
    EXPECT_TRUE(std::ranges::any_of(service.requests, [](const LocalHttpServer::Request& request) {
        return request.url.path() == "/api/roadmaps/0123456789abcdef01234567/features";
    }));
    EXPECT_TRUE(program.isRunning());
}

} // namespace
