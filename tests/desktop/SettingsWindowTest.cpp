#include "tests/desktop/RunningDovan.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace test;

namespace {

TEST(SettingsWindowOnDesktop, OneWindowFollowsItsPaneDownwardsAndIsBuiltAfreshOnceClosed)
{
    startServices({"logind", "window-manager"});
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

} // namespace
