/*
 * Sends commands through the executor, the settings state and the status item, which all share one
 * test shell, and checks that they agree afterwards. A change made on one side has to reach the
 * others through the shared defaults, notification center and engine. The list of sent signals
 * shows whether repeated or refused changes are left uncounted, and a manual clock makes countdown
 * texts exact.
 */
#include "Dovan/engine/settings/AppState.h"
#include "tests/Dovan/shell/TestShell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace dovan;
using testing::ElementsAre;

namespace {

struct Shell : testing::Test, test::TestShell {
    // Plays the open settings window. It is built on the shell's own defaults and center, which
    // exist by then because bases are constructed before members.
    AppState window{defaults, center, false};
};

TEST_F(Shell, CustomDurationsAreStoredInBothUnitsAndAnOpenWindowLeavesThemAlone)
{
    // 5400 seconds are 90 minutes, which the window shows as 2 whole hours. The zero and the
    // missing value that follow change neither figure. If the window wrote its rounded hours back,
    // the engine would end up at two hours instead.
    executor.dovanSelectInterval(9, 5400);
    executor.dovanSelectInterval(9, 0);
    executor.dovanSelectInterval(10, {});
    EXPECT_EQ(window.customIntervalHours(), 2);
    EXPECT_EQ(engine.awake.intervalSeconds(), 90min);

    // Values out of range are brought to the nearest end: the largest 64-bit number is stored as
    // 24 hours, and zero hours become one.
    executor.dovanStartCaffeinate(std::numeric_limits<qint64>::max());
    EXPECT_EQ(defaults.integer(keys::customIntervalHours), 24);
    executor.menuBarSetCustomDurationHours(0);
    EXPECT_EQ(engine.awake.intervalSeconds(), 1h);
    EXPECT_FALSE(engine.awake.isActive());
    EXPECT_THAT(sentSignals,
                ElementsAre("duration_selected_custom", "duration_selected_custom", "duration_selected_custom_seconds",
                            "duration_selected_custom_hours"));
}

TEST_F(Shell, ChoosingADurationStartsItOverAndTheToolTipFollows)
{
    // Index 0 is five minutes, so ten seconds in 04:50 is left. Setting the custom hours must not
    // disturb that countdown, because a preset is chosen.
    window.setActiveInterval(0);
    executor.menuBarToggleDovan();
    clock.advance(10s);
    window.setCustomIntervalHours(3);
    EXPECT_EQ(executor.menuBarDovanStatusTitle(), "Active for 04:50");

    // Choosing the index already chosen still starts over: one second later 04:59 is left, not
    // 04:49.
    window.setActiveInterval(0);
    clock.advance(1s);
    EXPECT_EQ(statusItem.toolTip(), "04:59");
    // Index 8 has no end, so the tool tip changes from a countdown to a sentence while Dovan stays
    // on.
    window.setActiveInterval(8);
    EXPECT_EQ(statusItem.toolTip(), "Dovan active. Sleep prevention enabled.");
    EXPECT_TRUE(window.isActive());
}

TEST_F(Shell, ARefusedClosedLidModeIsRolledBackEverywhere)
{
    engine.awake.setActive(true);
    inhibitor.refused = {platform::HoldKind::lidSwitch};
    // The refusal arrives while Dovan is on, so the setting, the value published for the controls
    // and the hold itself must be off again straight away.
    window.setKeepAwakeWithClosedLid(true);
    EXPECT_FALSE(window.keepAwakeWithClosedLid());
    EXPECT_FALSE(controls.values().boolean("control.closedLid.enabled"));
    EXPECT_FALSE(inhibitor.held.contains(platform::HoldKind::lidSwitch));

    inhibitor.refused = {};
    power.lidClosed = true;
    // The executor repeats what the window has just done, so it adds no signal. The filter also
    // covers the refused attempt above, which must have left none.
    window.setKeepAwakeWithClosedLid(true);
    executor.dovanSetClosedLidEnabled(true);
    window.setKeepAwakeWithClosedLid(false);
    EXPECT_THAT(sentSignals.filter("closed_lid"), ElementsAre("closed_lid_enabled", "closed_lid_disabled"));
    EXPECT_EQ(notifier.beepCount, 1);
}

TEST_F(Shell, AModeStoredOnBeforeTheSystemRefusedTheLidGoesOffWhenDovanStarts)
{
    // The warning further down must appear even though ordinary notifications are switched off.
    defaults.set(keys::showNotification, false);
    inhibitor.refused = {platform::HoldKind::lidSwitch};
    // The mode is switched on while Dovan is off, first straight in the defaults and then through
    // the window. Nothing asks for the lid hold until Dovan starts, so that is when the refusal
    // has to undo it.
    for (const bool isStored : {true, false}) {
        if (isStored)
            defaults.set(keys::keepAwakeWithClosedLid, true);
        else
            window.setKeepAwakeWithClosedLid(true);
        executor.dovanSetActive(true);
        EXPECT_FALSE(window.keepAwakeWithClosedLid());
        EXPECT_FALSE(executor.menuBarClosedLidModeEnabled());
        EXPECT_FALSE(controls.values().boolean("control.closedLid.enabled"));
        EXPECT_FALSE(inhibitor.held.contains(platform::HoldKind::lidSwitch));
        EXPECT_TRUE(notifier.shown.last().body.contains("not when the lid is closed"));
        // Switched off again so that the second round goes through a fresh start.
        executor.dovanSetActive(false);
    }
}

TEST_F(Shell, WhileNoServiceHoldsSleepOffThePopoverAndToolTipSaySoUntilOneDoes)
{
    // The refusal takes the place of the countdown without stopping it: ten seconds of the five
    // minutes have run by the time the hold is granted, so 04:50 appears at once.
    inhibitor.refused = {platform::HoldKind::idleSleep};
    window.setActiveInterval(0);
    executor.menuBarToggleDovan();
    clock.advance(10s);
    EXPECT_EQ(executor.menuBarDovanStatusTitle(), "Sleep Not Prevented: No Power Service");
    EXPECT_TRUE(statusItem.toolTip().startsWith("Dovan cannot prevent sleep"));

    inhibitor.setRefused(platform::HoldKind::idleSleep, false);
    EXPECT_EQ(executor.menuBarDovanStatusTitle(), "Active for 04:50");
    EXPECT_EQ(statusItem.toolTip(), "04:50");
    inhibitor.setRefused(platform::HoldKind::idleSleep, true);
    EXPECT_EQ(executor.menuBarDovanStatusTitle(), "Sleep Not Prevented: No Power Service");
}

TEST_F(Shell, SwitchesAreCountedOnlyWhenTheyChange)
{
    // The second round sets the same values again and the posted icon notification changes no
    // switch, so two signals are expected in all.
    for (int round = 0; round < 2; ++round) {
        window.setAllowsDisplaySleep(true);
        window.setChargerDeactivate(true);
    }
    center.post(notifications::didChangeIconIndex, "1");
    EXPECT_THAT(sentSignals,
                ElementsAre("setting_changed setting=allow_display_sleep value=enabled", "charger_deactivate_enabled"));
}

TEST_F(Shell, CustomIconsNeedAStoredPair)
{
    window.setIconIndex(1);
    // No pair is stored yet, so the custom icon is refused without a signal and the leaf stays.
    // Once a pair is stored the first attempt is counted, and its repeat is not.
    window.setUseCustomIcon(true);
    EXPECT_FALSE(window.useCustomIcon());
    EXPECT_EQ(controls.values().text("control.statusIcon.style"), "leaf");

    const auto image = IconController::styleImage(2, true, 16);
    ASSERT_TRUE(CustomStatusIconPair::store({image, image}, defaults));
    window.setUseCustomIcon(true);
    window.setUseCustomIcon(true);
    EXPECT_EQ(executor.menuBarStatusIcon().width(), 16);
    EXPECT_THAT(sentSignals, ElementsAre("style_icon_selected_leaf", "style_icon_selected_custom"));
}

TEST_F(Shell, ClicksMeanWhatTheBehaviorSettingSaysAndOpenThePopoverWhereThePanelSaid)
{
    QString meanings;
    QList<QRect> anchors;
    QObject::connect(&statusItemController, &DovanStatusItemController::primaryActionRequested,
                     [&] { meanings += "act "; });
    QObject::connect(&statusItemController, &DovanStatusItemController::menuRequested, [&](const QRect& anchor) {
        meanings += "menu ";
        anchors += anchor;
    });
    const QRect place(1300, 2, 24, 24);
    // With the setting off, a left click with Shift opens the menu and a right click acts; turning
    // it on swaps the two. Control makes a left click mean what a right click does, and a click
    // without a button opens the menu either way. That makes five menus in eight clicks, each
    // anchored at the given place.
    for (const bool behavior : {false, true}) {
        window.setBehavior(behavior);
        emit statusItem.clicked(Qt::LeftButton, Qt::ShiftModifier, place);
        emit statusItem.clicked(Qt::LeftButton, Qt::ControlModifier, place);
        emit statusItem.clicked(Qt::RightButton, {}, place);
        emit statusItem.clicked(Qt::NoButton, {}, place);
    }
    EXPECT_EQ(meanings, "menu act act menu act menu menu menu ");
    EXPECT_EQ(anchors, QList<QRect>(5, place));
}

TEST_F(Shell, TheRouterCopiesTheStateAndRefusesARouteWithoutItsValue)
{
    // Setting needs a value to set, so the route without one is refused. Reading the state needs
    // none and leaves its answer on the clipboard.
    EXPECT_FALSE(engine.actions.execute({DeepLinkAction::setDeepControl}, ActionSource::deepLink));
    EXPECT_TRUE(engine.actions.execute({DeepLinkAction::getState}, ActionSource::deepLink));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "active=false intervalIndex=8 allowsDisplaySleep=false keepAwakeWithClosedLid=false customSeconds=0 "
              "customHours=1 remaining=inactive");
}

} // namespace
