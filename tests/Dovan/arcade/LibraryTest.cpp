/*
 * Checks the sizes of the library layout for given windows, and how drags, wheel swipes and
 * outside selections move the cover flow. Distances are in covers, and a negative one leads to the
 * next cover.
 */
#include "Dovan/arcade/library/ArcadeLibraryLayout.h"
#include "Dovan/arcade/library/CoverFlowInteraction.h"

#include <gtest/gtest.h>

using namespace dovan;

namespace {

constexpr auto tokens = quillox::QuilloxDesignTokens::standard;

TEST(ArcadeLibrary, PutsTheCoversBesideTheDetailsFromEightHundredPointsAndAboveThemBelow)
{
    // A wide window of 1000 gives 0.68 * 0.54 * (1000 - 64) = 343.6992. In narrow ones 0.68 of the
    // width counts only while it is small enough: 300 gives 204, but 799 would give 543 and stays
    // at 320.
    const std::tuple<QSizeF, bool, qreal> windows[] = {
        {{1000, 600}, true, 343.6992},   {{800, 900}, true, 0.68 * 0.54 * (800 - 64)},
        {{799, 900}, false, 320},        {{700, 500}, false, 215},
        {{300, 800}, false, 0.68 * 300},
    };
    for (const auto& [window, isWide, coverSize] : windows) {
        const ArcadeLibraryLayout layout(window, tokens);
        EXPECT_EQ(layout.isWide, isWide) << window.width();
        EXPECT_NEAR(layout.coverSize, coverSize, 1e-9) << window.width();
    }
}

TEST(ArcadeLibrary, ADragFollowsTheHandButSettlesAtMostOneCoverAway)
{
    CoverFlowInteraction flow(2);
    flow.dragChanged({1, 0});
    EXPECT_NEAR(flow.position(), -0.22, 1e-9) << "the first cover resists being pulled right";
    flow.dragEnded(1);
    EXPECT_EQ(flow.selectedIndex(), 0);
    EXPECT_FALSE(flow.isInteracting());

    flow.dragChanged({-0.1, 0.3});
    EXPECT_FALSE(flow.isInteracting()) << "a drag that starts upright moves nothing";
    flow.dragChanged({-0.2, 0.1});
    flow.dragChanged({-0.2, 3});
    EXPECT_TRUE(flow.isInteracting()) << "once it has the covers it keeps them";
    // About a quarter of a cover is too little to change the selection, so the flow settles back
    // on 0.
    flow.dragEnded(-0.24);
    EXPECT_EQ(flow.selectedIndex(), 0);

    flow.dragChanged({-0.5, 0});
    flow.dragEnded(-5);
    EXPECT_EQ(flow.selectedIndex(), 1) << "a flick moves one cover however far it would carry";
}

TEST(ArcadeLibrary, ASelectionFromOutsideEndsASwipeWhoseRestIsIgnored)
{
    CoverFlowInteraction flow(2);
    flow.wheelChanged(-0.1);
    EXPECT_TRUE(flow.isWheelInteraction());
    // Selecting drops the swipe in progress, and wheel movement is ignored until wheelEnded(), so
    // the 0.9 cannot pull the selection back to 0.
    flow.select(1);
    flow.wheelChanged(0.9);
    EXPECT_EQ(flow.selectedIndex(), 1);
    EXPECT_FALSE(flow.isInteracting());

    flow.wheelEnded();
    flow.wheelChanged(0.3);
    flow.wheelEnded();
    EXPECT_EQ(flow.selectedIndex(), 0) << "the next swipe works";
}

} // namespace
