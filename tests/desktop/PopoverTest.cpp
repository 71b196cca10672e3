/*
 * Clicks the tray icon in a real X session and checks where the popover opens, which button opens
 * it and what closes it. The tests start the tray first and then Dovan, because the icon's place
 * is read from the tray's window before anything is clicked. Open and closed are told from
 * popoverGeometry, which is valid only while a popover window is visible.
 */
#include "tests/desktop/RunningDovan.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// Keeps asking, since a click returns before the popover has appeared or gone. The result is false
// if the wait runs out.
bool becomesOpen(bool isOpen)
{
    return eventually([&] { return popoverGeometry().isValid() == isOpen; });
}

TEST(PopoverOnDesktop, OpensBesideTheIconWhereverThePanelIsAndPointsAtIt)
{
    const struct {
        const char* edge;
        const char* align;
    } panels[] = {{"top", "right"}, {"bottom", "right"}, {"top", "left"}, {"bottom", "left"}};
    for (const auto& panel : panels) {
        // Set before the tray starts, which inherits them; a running tray would not notice a
        // change.
        qputenv("TRAY_EDGE", panel.edge);
        qputenv("TRAY_ALIGN", panel.align);
        startServices({"tray"});
        {
            // The inner block ends Dovan before the tray is stopped, so the next corner begins
            // with both of them fresh.
            const RunningDovan program;
            const auto icon = trayIconGeometry();
            // Taken while the popover is closed, because arrowTip finds the arrow by what differs
            // from this picture.
            const auto before = screenshot(screenArea());
            click(icon.center());
            ASSERT_TRUE(becomesOpen(true));
            const auto popover = popoverGeometry();
            const auto where = std::string(panel.edge) + ' ' + panel.align;
            EXPECT_TRUE(screenArea().contains(popover)) << where;
            // Widened by 16 pixels, the popover must touch the icon: a gap is allowed, but only a
            // small one.
            EXPECT_TRUE(popover.adjusted(-16, -16, 16, 16).intersects(icon)) << where;
            EXPECT_FALSE(popover.contains(icon.center())) << where;
            // Even in the screen's corner, where the popover cannot be centred under the icon.
            EXPECT_NEAR(arrowTip(icon, before), icon.center().x(), 2) << where;
        }
        stopServices({"tray"});
    }
}

TEST(PopoverOnDesktop, WithTheLeftButtonChosenTheRightOneOpensIt)
{
    startServices({"tray"});
    const RunningDovan program({{"behavior", true}});
    const auto icon = trayIconGeometry().center();
    click(icon);
    EXPECT_TRUE(eventually([] { return dovanState("active") == "true"; }));
    // The toggle has already shown in the state, so the left click has been handled and did not
    // open the popover.
    EXPECT_FALSE(popoverGeometry().isValid());

    constexpr int rightButton = 3;
    click(icon, rightButton);
    EXPECT_TRUE(becomesOpen(true));
    EXPECT_EQ(dovanState("active"), "true");
}

TEST(PopoverOnDesktop, WorksByKeyboardAndClosesByEscapeAnOutsideClickOrTheIcon)
{
    startServices({"tray"});
    const RunningDovan program;
    const auto icon = trayIconGeometry().center();
    const std::function<void()> waysToClose[]{[] {
                                                  xdotool({"key", "Escape"});
                                              },
                                              [] {
                                                  click({100, 500});
                                              },
                                              [&] { click(icon); }};

    bool isActive = false;
    for (const auto& close : waysToClose) {
        click(icon);
        ASSERT_TRUE(becomesOpen(true));
        xdotool({"key", "space"});
        // The activity outlasts the popover, so the space key flips it from one round to the next:
        // on, off, on.
        isActive = !isActive;
        ASSERT_TRUE(eventually([&] { return (dovanState("active") == "true") == isActive; }));
        close();
        ASSERT_TRUE(becomesOpen(false));
    }
    // Once Dovan has answered, it has also seen the whole of the last click.
    dovanState("active");
    // The click on the icon that closed the popover must not open it again.
    EXPECT_FALSE(popoverGeometry().isValid());
}

} // namespace
