/*
 * Drives the settings widgets through clicks, pointer events, resizing and theme changes, and
 * compares geometry, pixels, texts and callbacks with fixed values. Style and percentage clean-up
 * is checked on plain values, without showing a widget. The spinning ring depends on the shared
 * theme, so its test clears the override it sets before going on.
 */
#include "Quillox/foundation/Views.h"
#include "Quillox/settings/progress/AppCancelableCircularProgressView.h"
#include "Quillox/settings/screens/AppFloatingBottomSheetGrabber.h"
#include "Quillox/settings/screens/AppFloatingBottomSheetSurface.h"
#include "Quillox/settings/screens/AppSupportScreen.h"
#include "Quillox/settings/social/DeveloperSocialLinksView.h"
#include "tests/support/OpenedUrls.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace quillox;

namespace {

TEST(SocialLinks, ListsEachNetworkOnceAndReportsBeforeOpening)
{
    using enum DeveloperSocialNetworkID;
    test::OpenedUrls opened;
    QList<DeveloperSocialInteraction> interactions;
    // X is asked for twice but gets one row, and the website row comes first without being asked
    // for.
    DeveloperSocialLinksView view({.visibleNetworkIDs = {x, linkedIn, x}, .sectionTitle = "Find us"}, {},
                                  [&](const auto& interaction) {
                                      // The counts match only if the report comes first: at the
                                      // second click both are 1, whereas opening first would make
                                      // it 2 against 1.
                                      EXPECT_EQ(opened.urls.size(), interactions.size());
                                      interactions.append(interaction);
                                  });
    view.show();
    QStringList names;
    for (auto* row : view.findChildren<QAbstractButton*>()) {
        names.append(row->accessibleName());
        row->click();
    }
    EXPECT_EQ(names, QStringList({"Developer Website", "X", "LinkedIn"}));
    EXPECT_EQ(interactions.last(),
              (DeveloperSocialInteraction{DeveloperSocialInteraction::Kind::openProfile, linkedIn}));
    EXPECT_EQ(
        opened.urls,
        QStringList({"https://brenvale.example", "https://x.example/orrin", "https://linkedin.example/in/orrin"}));
}

TEST(SupportScreen, TheColumnIsCentredAtItsMaximumWidth)
{
    auto* section = new Divider;
    auto* footer = new Divider;
    AppSupportScreen screen({-4, 16, NAN, 200}, {new Divider, section}, footer);
    screen.resize(600, 300);
    screen.show();
    // The 200 wide column in a 600 wide screen starts at (600 - 200) / 2 = 200. The spacing of -4
    // counts as 0, so the second divider touches the first at y 1.
    EXPECT_EQ(QRect(section->mapTo(&screen, QPoint()), section->size()), QRect(200, 1, 200, 1));
    // Two dividers of height 1 and the gap of 16 put the footer at 18.
    EXPECT_EQ(footer->y(), 18);
}

TEST(FloatingSheet, StylesAreBroughtIntoRange)
{
    using Grabber = AppFloatingBottomSheetGrabberStyle;
    // The layout and interaction heights, 4 and 2, are raised to the height of 10 before them. An
    // infinite width becomes 0 and an opacity of 2 is cut to 1.
    const Grabber raised(INFINITY, 10, 4, 2, 2);
    EXPECT_EQ(QList({raised.width, raised.layoutHeight, raised.interactionHeight, raised.opacity}),
              QList<qreal>({0, 10, 10, 1}));
    EXPECT_EQ(Grabber(60, 3, 16, 44, NAN), Grabber::standard());
    const AppFloatingBottomSheetStyle cleaned(-5, NAN, {}, -1);
    EXPECT_EQ(cleaned, AppFloatingBottomSheetStyle(0, 0, {}, 0));
    // Left-out arguments take defaults that differ from {} and 0, so the cleaned style is not
    // simply the default one.
    EXPECT_NE(cleaned, AppFloatingBottomSheetStyle(0, 0));
}

TEST(FloatingSheet, TheGrabberReachesBeyondItsRowAndTheCornersLetThePointerThrough)
{
    auto* grabber = new AppFloatingBottomSheetGrabber;
    auto* sheet = new AppFloatingBottomSheetSurface(AppFloatingBottomSheetStyle::standard(), Column{0, {grabber}});
    sheet->setFixedSize(300, 120);
    QWidget window;
    Column{0, {Space{100}, sheet}}.attachTo(&window);
    window.resize(300, 220);
    window.show();
    // The pointer events below go to the native window, which exists and takes input only once it
    // is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QList<QPoint> drags;
    QObject::connect(grabber, &AppFloatingBottomSheetGrabber::dragEnded, [&](QPoint way) { drags.append(way); });
    // The sheet starts at y 100, so both presses land above it, by 20 and by 10. Only the nearer
    // one is within the grabber's reach, and its drag is reported as 30 - 90 = -60.
    for (const int start : {80, 90}) {
        // Sending to the window instead of the grabber lets Qt's own hit testing choose the
        // receiver.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, {150, start});
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {150, 30});
    }
    EXPECT_EQ(drags, QList{QPoint(0, -60)});
    EXPECT_EQ(window.childAt(150, 200), sheet);
    // Both points lie inside the sheet's rectangle, which ends at y 219, yet no child is found
    // there.
    EXPECT_FALSE(window.childAt(2, 200));
    EXPECT_FALSE(window.childAt(150, 215));
}

TEST(CircularProgress, ThePercentageIsClampedAndRounded)
{
    // NaN counts as no progress and infinity as complete. 0.125 is 12.5 percent and rounds up to
    // 13.
    const std::pair<double, int> cases[]{{1.5, 100}, {-0.2, 0}, {NAN, 0}, {INFINITY, 100}, {0.004, 0}, {0.125, 13}};
    for (const auto& [progress, percent] : cases)
        EXPECT_EQ(AppCircularProgressIndicatorContext(progress, {}).percentComplete(), percent) << progress;
}

TEST(CircularProgress, ItSpinsOnlyWhileShownIndeterminateAndAllowedTo)
{
    AppCircularProgressIndicator ring(std::nullopt, "star", Color::black, Color::white, {}, "Export");
    EXPECT_FALSE(ring.rotatesIndeterminateArc());
    ring.show();
    EXPECT_TRUE(ring.rotatesIndeterminateArc());
    Theme::shared().setOverride(platform::Appearance{.reducesMotion = true});
    EXPECT_FALSE(ring.rotatesIndeterminateArc());

    ring.setProgress(0.3);
    test::settle();
    EXPECT_EQ(test::shownTexts(ring), QStringList{"30%"});
    const QImage picture = ring.grab().toImage();
    // 30 percent reaches 108 degrees from the top, so the arc covers the right side at 90 degrees
    // but not the left one at 270.
    EXPECT_EQ(picture.pixelColor(101, 53), Qt::black) << "clockwise from the top";
    EXPECT_EQ(picture.pixelColor(5, 53), Qt::white);

    Theme::shared().setOverride({});
    // Motion is allowed again, but a ring with a known progress has nothing to spin.
    EXPECT_FALSE(ring.rotatesIndeterminateArc());
    ring.setProgress(std::nullopt);
    EXPECT_TRUE(ring.rotatesIndeterminateArc());
    ring.hide();
    EXPECT_FALSE(ring.rotatesIndeterminateArc());
}

TEST(CircularProgress, TheCardWrapsItsTitleAndOnlyReportsACancel)
{
    int cancels = 0;
    AppCancelableCircularProgressView view({.cardStyle = {.maximumWidth = 200},
                                            .cancelAccessibilityLabel = "Stop the export",
                                            .onCancel = [&] { ++cancels; },
                                            .title = QString("A long title ").repeated(12),
                                            .cancelLabel = "Stop"});
    view.resize(fittingSize(&view, 500));
    view.show();
    const auto* card = view.findChild<Card*>();
    EXPECT_EQ(card->width(), 200);
    // A card that did not grow with its wrapped title would leave the button outside its
    // rectangle.
    EXPECT_TRUE(card->rect().contains(test::findButton(view, "Stop")->geometry()));
    test::press(view, "Stop the export");
    EXPECT_EQ(cancels, 1);
    // Closing the view is left to whoever handles the callback.
    EXPECT_TRUE(view.isVisible());
}

} // namespace
