/*
 * Checks the pure arithmetic of placing popovers and windows, sorting clicks and picking a target
 * window, with no widget shown. Rectangles, buttons and window lists go in as plain values and the
 * results are compared directly, so the outcome does not depend on the real screen. Most tests run
 * through a table whose rows each stand for one situation, while the others state single cases
 * with numbers that can be worked out by hand.
 */
#include "Quillox/foundation/menubar/StatusItemClickClassifier.h"
#include "Quillox/foundation/presentation/AppWindowPresenter.h"
#include "Quillox/foundation/presentation/MacWindowOverlaySupport.h"
#include "Quillox/foundation/presentation/PopoverPlacement.h"

#include <QPolygonF>
#include <gtest/gtest.h>

#include <algorithm>

using namespace quillox;

namespace {

// Stands in for the usable area of a screen; the anchors below are placed against its 1440 by 900.
const QRect screen(0, 0, 1440, 900);

TEST(PopoverPlacement, StaysBesideTheAnchorAndWhollyOnTheScreen)
{
    // The expected edge names the side of the anchor on which the popover stands. An icon at y =
    // 874 ends at 898, so a body 300 high cannot go below it within 900 and goes above instead.
    const QSize size(312, 300);
    const struct {
        const char* where;
        QRect anchor;
        Qt::Edge preferred;
        Qt::Edge expectedEdge;
    } cases[] = {
        {"icon in a top panel, right corner", {1410, 2, 24, 24}, Qt::BottomEdge, Qt::BottomEdge},
        {"icon in a bottom panel, no room below", {1410, 874, 24, 24}, Qt::BottomEdge, Qt::TopEdge},
        {"icon at the left end of a top panel", {0, 2, 24, 24}, Qt::BottomEdge, Qt::BottomEdge},
        {"icon in the very corner of a top panel", {1416, 2, 24, 24}, Qt::BottomEdge, Qt::BottomEdge},
        {"icon at the top of a left-hand panel", {2, 0, 24, 24}, Qt::RightEdge, Qt::RightEdge},
        {"icon in a right-hand panel", {1414, 450, 24, 24}, Qt::LeftEdge, Qt::LeftEdge},
    };
    for (const auto& each : cases) {
        // In the corner case the icon's middle is at x = 1428. A body 312 wide can start no
        // further right than 1128, so it is pushed aside while its arrow stays near its right end.
        const PopoverPlacement placement = placePopover(size, each.anchor, each.preferred, screen);
        EXPECT_EQ(placement.edge, each.expectedEdge) << each.where;
        EXPECT_TRUE(screen.contains(placement.body)) << each.where;
        EXPECT_FALSE(placement.body.intersects(each.anchor)) << each.where;
        EXPECT_EQ(placement.body.size(), size) << each.where;
        // The tip of the arrow, the outline's point nearest the anchor, lies in line with the anchor's middle, even
        // where the body had to move aside for the screen's edge.
        const bool isVertical = each.expectedEdge == Qt::TopEdge || each.expectedEdge == Qt::BottomEdge;
        // The outline is relative to the body's corner, so it is moved to screen coordinates
        // before being compared with the anchor.
        const QPolygonF outline = placement.outline().toFillPolygon().translated(placement.body.topLeft());
        const QPointF middle = QRectF(each.anchor).center();
        const QPointF tip =
            *std::ranges::min_element(outline, {}, [&](QPointF point) { return QLineF(point, middle).length(); });
        // Above or below the anchor, the tip must match it in x; to the left or right of it, in y.
        EXPECT_NEAR(isVertical ? tip.x() : tip.y(), isVertical ? middle.x() : middle.y(), 1.5) << each.where;
        EXPECT_FALSE(QRectF(placement.body).contains(tip)) << each.where;
        // The tip lies outside the body, as just checked, but sticks out by no more than 10.
        EXPECT_TRUE(QRectF(placement.body).adjusted(-10, -10, 10, 10).contains(tip)) << each.where;
    }
}

TEST(PopoverPlacement, ShrinksWhatIsLargerThanTheScreen)
{
    // No position can hold 2000 by 1200 on this screen, so the body itself must become smaller.
    const auto placement = placePopover({2000, 1200}, {700, 2, 24, 24}, Qt::BottomEdge, screen);
    EXPECT_TRUE(screen.contains(placement.body));
}

TEST(AppWindowPresenter, CentresAFrameAndKeepsItsTopLeftCornerInside)
{
    const QRect area(0, 0, 1000, 800);
    // (1000 - 400) / 2 and (800 - 200) / 2 both give 300.
    EXPECT_EQ(AppWindowPresenter::centeredFrame({400, 200}, area), QRect(300, 300, 400, 200));
    // Centred on the second rectangle the frame would start at x = 900 and end at 1300, so it is
    // moved back to 1000 - 400 = 600.
    EXPECT_EQ(AppWindowPresenter::centeredFrame({400, 200}, {900, 0, 400, 200}, area), QRect(600, 0, 400, 200));
    // Too large for the bounds: the title bar stays reachable rather than the bottom edge.
    EXPECT_EQ(AppWindowPresenter::centeredFrame({1200, 900}, area, area).topLeft(), QPoint(0, 0));
}

TEST(AppWindowPresenter, AnEntranceComesFromTheAnchorOrElseFromAbove)
{
    const QRect frame(500, 400, 200, 100);
    // With an empty anchor, the frame starts the full distance of 48 straight above its place.
    EXPECT_EQ(AppWindowPresenter::entranceStartFrame(frame, {}, 48), frame.translated(0, -48));
    // The anchor's middle is at x = 600, the same as the frame's, so the way to it is straight up:
    // 400 - 48 = 352.
    EXPECT_EQ(AppWindowPresenter::entranceStartFrame(frame, {588, 0, 24, 24}, 48).topLeft(), QPoint(500, 352));
    // Here the two middles share y = 450 and the anchor lies to the right, so the start is at 500
    // + 48 = 548. The distance stays 48 however far away the anchor is.
    EXPECT_EQ(AppWindowPresenter::entranceStartFrame(frame, {1400, 438, 24, 24}, 48).topLeft(), QPoint(548, 400));
}

TEST(StatusItemClickClassifier, OnlyAPlainLeftOrMiddleClickIsPrimary)
{
    // Shift does not change the meaning of a click, whereas Control, Alt and Meta each make even a
    // left click secondary.
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool isPrimary;
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, true},       {Qt::LeftButton, Qt::ShiftModifier, true},
        {Qt::MiddleButton, Qt::NoModifier, true},     {Qt::RightButton, Qt::NoModifier, false},
        {Qt::LeftButton, Qt::ControlModifier, false}, {Qt::LeftButton, Qt::AltModifier, false},
        {Qt::LeftButton, Qt::MetaModifier, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(StatusItemClickClassifier::isPrimaryClick(each.button, each.modifiers), each.isPrimary)
            << each.button << " " << each.modifiers.toInt();
}

TEST(MacWindowOverlaySupport, FindsTheFrontmostLargeEnoughWindowOfTheProgram)
{
    // Listed from front to back. The editor's first window is only 100 by 40, below the minimum of
    // 200, so the search must go on to its second.
    const QList<platform::DesktopWindow> windows{
        {{"editor", "org.example.Editor"}, {10, 10, 100, 40}, true},
        {{"editor", "org.example.Editor"}, {50, 60, 800, 600}, true},
        {{"terminal", "Terminal"}, {0, 0, 1200, 800}, false},
    };
    const auto frameOf = [&](const std::optional<QString>& identifier, bool onlyWhenFrontmost) {
        const auto target = MacWindowOverlaySupport::targetWindowFrame(identifier, onlyWhenFrontmost, 200, windows);
        // An empty rectangle stands for no match, so that all the results can be compared alike.
        return target ? target->windowFrame : QRect();
    };
    // Letter case does not matter, and the next check finds the same window by the short name.
    EXPECT_EQ(frameOf("org.example.editor", true), QRect(50, 60, 800, 600));
    EXPECT_EQ(frameOf("Editor", false), QRect(50, 60, 800, 600));
    // With no identifier given, the first window that is large enough wins.
    EXPECT_EQ(frameOf(std::nullopt, false), QRect(50, 60, 800, 600));
    EXPECT_EQ(frameOf("terminal", false), QRect(0, 0, 1200, 800));
    // The terminal has a large window but is not the frontmost program, so asking for the
    // frontmost alone finds nothing.
    EXPECT_EQ(frameOf("terminal", true), QRect());
    // Sharing a part of the identifier is not enough to match.
    EXPECT_EQ(frameOf("example.Editor.Other", false), QRect());
    EXPECT_FALSE(MacWindowOverlaySupport::targetWindowFrame("editor", false, 200, {}));
}

} // namespace
