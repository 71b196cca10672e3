// Dovan in Plasma's system tray, with powerdevil keeping the computer awake.
#include "tests/desktop/RunningDovan.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

constexpr int rightButton = 3;

/// Whether powerdevil lists Dovan among the programs that hold it back.
bool powerdevilListsDovan()
{
    return inhibitorsNameDovan("org.kde.Solid.PowerManagement.PolicyAgent",
                               "/org/kde/Solid/PowerManagement/PolicyAgent",
                               "org.kde.Solid.PowerManagement.PolicyAgent.ListInhibitions");
}

int visibleWindowsOfPlasma()
{
    return xdotool({"search", "--onlyvisible", "--class", "plasmashell"}).count('\n');
}

TEST(PlasmaOnDesktop, BothClicksWorkInItsSystemTrayAndPowerdevilKeepsTheHoldThroughARestart)
{
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    startServices({"logind", "charger", "plasma", "powerdevil"});
    const QRect panel(0, 0, 1440, 32);
    const auto bare = settledScreenshot(panel);
    const RunningDovan program;
    const QRect icon = eventuallyDrawnOver(panel, bare);
    settledScreenshot(panel);
    const auto windowsBefore = visibleWindowsOfPlasma();

    expectPopoverBeside(icon, [&] { click(icon.center()); });
    EXPECT_EQ(dovanState("active"), "false");

    // Plasma passes the right button on, so Dovan offers it no menu that would open on the same click.
    click(icon.center(), rightButton);
    ASSERT_TRUE(eventually([] { return dovanState("active") == "true"; }));
    EXPECT_EQ(visibleWindowsOfPlasma(), windowsBefore);
    EXPECT_FALSE(popoverGeometry().isValid());
    EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));
    EXPECT_TRUE(eventually(powerdevilListsDovan));

    stopServices({"powerdevil"});
    startServices({"powerdevil"});
    EXPECT_TRUE(eventually(powerdevilListsDovan));

    // The shell, its tray and the notifier watcher of kded5 all restart, and powerdevil keeps the hold meanwhile.
    stopServices({"plasma"});
    startServices({"plasma"});
    EXPECT_TRUE(eventually(watcherListsDovan));
    EXPECT_TRUE(powerdevilListsDovan());
    EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));

    // The new tray passes clicks on only once it has drawn the item, which may come well after the watcher lists it.
    eventuallyDrawnOver(panel, bare);
    settledScreenshot(panel);
    click(eventuallyDrawnOver(panel, bare).center(), rightButton);
    EXPECT_TRUE(eventually([] { return dovanState("active") == "false"; }));
    EXPECT_TRUE(eventually([] { return !powerdevilListsDovan(); }));
}

} // namespace
