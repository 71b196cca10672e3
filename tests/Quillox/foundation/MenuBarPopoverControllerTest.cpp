/*
 * Runs the menu bar popover against a clock and a notification centre that the tests control, and
 * counts how often its content is built. The fixture's panel callback makes a fresh configuration
 * each time and writes the count into it, so the text on show reveals which build it came from.
 * Calls to toggle, close and clicks drive the controller, and the event loop is run before
 * checking work that is deferred to it.
 */
#include "Quillox/foundation/menubar/MenuBarPopoverController.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace quillox;

namespace {

constexpr auto changedNotification = "Sample.didChange";

struct MenuBarPopover : testing::Test {
    MenuBarPanelConfiguration panel()
    {
        // Counted first, so that the subtitle made from it below names the current build.
        ++builds;
        MenuBarPanelConfiguration configuration{.title = "Sample"};
        configuration.actions = {
            {.id = "main",
             .title = "Sample",
             .subtitle = QString("Build %1").arg(builds),
             .icon = "leaf.fill",
             .appearance = isOn ? MenuBarActionAppearance::accented : MenuBarActionAppearance::neutral,
             .action = [this] { isOn = !isOn; }},
            {.id = "card", .title = "Card", .subtitle = isOn ? "On" : "Off", .icon = "eye"},
        };
        configuration.headerActions = {{.id = "quit", .title = "Quit", .icon = "power", .action = [this] {
                                            // Records whether the popover was still open at the
                                            // moment when the action ran.
                                            wasShownWhenQuitting = controller.isShown();
                                        }}};
        return configuration;
    }

    QWidget* shown() const { return controller.shownHostingController(); }
    // Finds the button by its object name. Use it only while the popover is shown, as there is
    // nothing to search otherwise.
    QAbstractButton* button(const QString& id) const { return shown()->findChild<QAbstractButton*>(id); }

    void clickOnAnchor()
    {
        // The anchor lies outside the popover, but an open popup receives clicks made elsewhere
        // too, so the position is translated into the popup's own coordinates.
        QTest::mouseClick(shown(), Qt::LeftButton, {}, shown()->mapFromGlobal(anchor.center()));
        test::settle();
    }

    test::ManualClock clock;
    platform::NotificationCenter center;
    int builds = 0;
    bool isOn = false;
    std::optional<bool> wasShownWhenQuitting;
    int closings = 0;
    const QRect anchor{1400, 2, 24, 24};
    // Declared last, so that the counters and flags that its callback reads are there before it
    // and outlive it.
    MenuBarPopoverController controller{
        MenuBarRefreshPolicy::interval(1s), {changedNotification}, center, clock, [this] { return panel(); }};
};

TEST_F(MenuBarPopover, RefreshesInPlaceWhileShownAndRunsNothingWhileClosed)
{
    center.post(changedNotification);
    test::settle();
    // While closed, a notification builds nothing and no timer is waiting.
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(clock.pendingTimerCount(), 0);

    controller.toggle(anchor);
    ASSERT_TRUE(controller.isShown());
    QAbstractButton* main = button("main");
    main->setFocus();
    clock.advance(2s);
    center.post(changedNotification);
    test::settle();
    // Opening builds once, two seconds at an interval of one build twice, and the notification
    // builds once more: 4.
    EXPECT_EQ(builds, 4);
    EXPECT_TRUE(test::shownTexts(*shown()).contains("Build 4"));
    // The same controls, so that focus and whatever the user holds open survive the second.
    EXPECT_EQ(button("main"), main);
    EXPECT_EQ(shown()->focusWidget(), main);

    main->click();
    EXPECT_TRUE(controller.isShown());
    // The action flipped the flag, and the card shows it without the clock moving, so an action is
    // followed by a refresh.
    EXPECT_TRUE(test::shownTexts(*shown()).contains("On"));

    controller.close();
    test::settle();
    EXPECT_FALSE(controller.isShown());
    EXPECT_EQ(clock.pendingTimerCount(), 0);
    const int buildsWhenClosed = builds;
    clock.advance(5s);
    center.post(changedNotification);
    // Even a direct request builds nothing while the popover is closed.
    controller.refresh();
    test::settle();
    EXPECT_EQ(builds, buildsWhenClosed);
}

TEST_F(MenuBarPopover, TheClickOnTheIconThatClosedItDoesNotOpenItAgain)
{
    controller.toggle(anchor);
    // The press on the icon closes the popover before the status item gets to toggle it.
    clickOnAnchor();
    EXPECT_FALSE(controller.isShown());
    // The status item hears the same click, and toggles.
    controller.toggle(anchor);
    EXPECT_FALSE(controller.isShown());
    // Just one toggle is swallowed; the next one opens as usual.
    controller.toggle(anchor);
    EXPECT_TRUE(controller.isShown());

    // A click elsewhere, or one that the status item never reported, leaves the next toggle alone.
    QTest::mouseClick(shown(), Qt::LeftButton, {}, shown()->mapFromGlobal(QPoint(200, 600)));
    test::settle();
    controller.toggle(anchor);
    EXPECT_TRUE(controller.isShown());
    clickOnAnchor();
    // Once a second has gone by, the toggle no longer counts as part of the click that closed the
    // popover, so it opens.
    clock.advance(1s);
    controller.toggle(anchor);
    EXPECT_TRUE(controller.isShown());

    controller.toggle(anchor);
    EXPECT_FALSE(controller.isShown());
}

TEST_F(MenuBarPopover, AnActionThatClosesItRunsOnceItHasClosed)
{
    controller.onDidClose = [this] { ++closings; };
    controller.toggle(anchor);
    button("quit")->click();
    // An empty optional would mean that the action never ran, which a plain bool could not tell
    // from running after the close.
    ASSERT_TRUE(wasShownWhenQuitting.has_value());
    EXPECT_FALSE(*wasShownWhenQuitting);
    // Nothing waits after the click, so closing, its callback and the action have all happened
    // within it.
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(clock.pendingTimerCount(), 0);
}

} // namespace
