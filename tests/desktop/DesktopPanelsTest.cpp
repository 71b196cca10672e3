// Dovan on the panels and power managers that the desktops themselves ship, as a new user would meet them.
#include "tests/desktop/RunningDovan.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace test;

namespace {

constexpr int rightButton = 3;

bool becomesOpen(bool isOpen)
{
    return eventually([&] { return popoverGeometry().isValid() == isOpen; });
}

/// Who holds the session's power manager back, as it lists them itself.
QStringList powerManagerInhibitors()
{
    const auto reply = run("gdbus", {"call", "--session", "--dest", "org.freedesktop.PowerManagement", "--object-path",
                                     "/org/freedesktop/PowerManagement/Inhibit", "--method",
                                     "org.freedesktop.PowerManagement.Inhibit.GetInhibitors"})
                           .output;
    QStringList names;
    for (const auto& match : QRegularExpression("'([^']*)'").globalMatch(reply))
        names.append(match.captured(1));
    return names;
}

/// Opens the icon's menu with the right button and picks an entry by its place, counted from one.
void pickFromMenu(const QRect& icon, int entry, const QRect& menuArea)
{
    const auto before = screenshot(menuArea);
    click(icon.center(), rightButton);
    eventuallyDrawnOver(menuArea, before);
    pressKeys(QStringList(entry, "Down") + QStringList{"Return"});
}

void expectPopoverBeside(const QRect& icon)
{
    ASSERT_TRUE(becomesOpen(true));
    const auto popover = popoverGeometry();
    EXPECT_TRUE(popover.adjusted(-24, -24, 24, 24).intersects(icon)) << popover.x() << ',' << popover.y();
    EXPECT_FALSE(popover.contains(icon.center()));
}

TEST(XfceOnDesktop, BothClicksWorkOnItsPanelAndItsPowerManagerKeepsTheHoldThroughARestart)
{
    startServices({"logind", "xfconf", "xfce-panel", "xfce-power-manager"});
    const QRect panel(0, 0, 1440, 28);
    const auto bare = screenshot(panel);
    const RunningDovan program;
    const QRect icon = eventuallyDrawnOver(panel, bare);

    // The panel shows only menus on a right click, so the menu has both clicks' actions, the toggle first.
    const QRect belowIcon(0, 28, 300, 120);
    pickFromMenu(icon, 1, belowIcon);
    ASSERT_TRUE(eventually([] { return dovanState("active") == "true"; }));
    EXPECT_TRUE(eventually([] { return powerManagerInhibitors().contains("Dovan"); }));
    EXPECT_FALSE(popoverGeometry().isValid());

    click(icon.center());
    expectPopoverBeside(icon);
    EXPECT_EQ(dovanState("active"), "true");
    pressKeys({"Escape"});
    ASSERT_TRUE(becomesOpen(false));

    pickFromMenu(icon, 2, belowIcon);
    expectPopoverBeside(icon);
    pressKeys({"Escape"});
    ASSERT_TRUE(becomesOpen(false));

    // Its name comes back a moment before its objects do.
    stopServices({"xfce-power-manager"});
    startServices({"xfce-power-manager"});
    EXPECT_TRUE(eventually([] { return powerManagerInhibitors().contains("Dovan"); }));
    EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));

    pickFromMenu(icon, 1, belowIcon);
    EXPECT_TRUE(eventually([] { return dovanState("active") == "false"; }));
    EXPECT_TRUE(eventually([] { return powerManagerInhibitors().isEmpty(); }));
}

} // namespace
