#include "tests/desktop/RunningDovan.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

bool becomesOpen(bool isOpen)
{
    return eventually([&] { return popoverGeometry().isValid() == isOpen; });
}

TEST(PopoverOnDesktop, OpensBesideTheIconWhereverThePanelIs)
{
    for (const char* edge : {"top", "bottom"}) {
        qputenv("TRAY_EDGE", edge);
        startServices({"tray"});
        {
            const RunningDovan program;
            const auto icon = trayIconGeometry();
            click(icon.center());
            ASSERT_TRUE(becomesOpen(true));
            const auto popover = popoverGeometry();
            EXPECT_TRUE(QRect(0, 0, 1440, 900).contains(popover)) << edge;
            EXPECT_TRUE(popover.adjusted(-16, -16, 16, 16).intersects(icon)) << edge;
            EXPECT_FALSE(popover.contains(icon.center())) << edge;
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
        isActive = !isActive;
        ASSERT_TRUE(eventually([&] { return (dovanState("active") == "true") == isActive; }));
        close();
        ASSERT_TRUE(becomesOpen(false));
    }
    // Once Dovan has answered, it has also seen the whole of the last click.
    dovanState("active");
    EXPECT_FALSE(popoverGeometry().isValid());
}

} // namespace
