#include "tests/desktop/RunningDovan.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace test;

namespace {

TEST(SettingsWindowOnDesktop, OneWindowFollowsItsPaneDownwardsAndIsBuiltAfreshOnceClosed)
{
    startServices({"logind"});
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});

    ASSERT_EQ(dovan({"open-pane", "start"}).exitCode, 0);
    const QRect start = settledWindow("Start");
    ASSERT_TRUE(start.isValid());

    dovan({"open-pane", "deep"});
    const QRect deep = settledWindow("Deep");
    EXPECT_EQ(windowGeometries("^(Start|Deep)$").size(), 1);
    EXPECT_NE(deep.height(), start.height());
    EXPECT_EQ(deep.top(), start.top()) << "the top edge stays";
    EXPECT_EQ(deep.width(), start.width());

    const auto window = xdotool({"search", "--onlyvisible", "--name", "^Deep$"});
    xdotool({"windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"});
    ASSERT_TRUE(eventually([] { return windowGeometries("^Deep$").isEmpty(); }));
    dovan({"open-pane", "awake"});
    EXPECT_TRUE(settledWindow("Awake").isValid());
    EXPECT_TRUE(program.isRunning());
}

TEST(SettingsWindowOnDesktop, GrowsToHoldASheetTallerThanItsPaneAndShrinksBackOnceItHasGone)
{
    startServices({"logind"});
    // The notes of this release are new, so the window opens with them in a sheet.
    const RunningDovan program;

    ASSERT_EQ(dovan({"open-pane", "deep"}).exitCode, 0);
    const QRect withSheet = settledWindow("Deep");
    ASSERT_TRUE(withSheet.isValid());
    QRect sheet;
    ASSERT_TRUE(eventually([&] { return (sheet = activeWindowGeometry()) != withSheet && sheet.isValid(); }));
    // The sheet's frame holds its shadow, which may lie a little beyond the window.
    EXPECT_TRUE(withSheet.adjusted(-40, -40, 40, 40).contains(sheet))
        << "the window reaches from " << withSheet.top() << " to " << withSheet.bottom() << ", the sheet from "
        << sheet.top() << " to " << sheet.bottom();

    xdotool({"key", "--clearmodifiers", "Escape"});
    QRect alone;
    ASSERT_TRUE(eventually([&] {
        alone = settledWindow("Deep");
        return alone.isValid() && alone.height() < withSheet.height();
    }));
    EXPECT_EQ(alone.top(), withSheet.top());
    EXPECT_TRUE(program.isRunning());
}

} // namespace
