/*
 * Runs the awake controller inside a test engine whose clock, power state, inhibitor and notifier
 * are fakes. A test sets preferences and power first, activates, and then moves time or sends
 * power events, because activation acts on what is set by then. The results are read from the
 * holds the inhibitor has, the notifications shown and the timers still pending. Slow and refused
 * holds cover services that answer late or say no.
 */
#include "tests/support/TestEngine.h"
#include "tests/support/Waiting.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace dovan;
using enum platform::HoldKind;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Awake : testing::Test, test::TestEngine {
    void activateFor(qint64 seconds)
    {
        // Both values go in together and before activation, since index 9 takes its length from
        // customIntervalSeconds.
        defaults.setAll({{keys::activeInterval, 9}, {keys::customIntervalSeconds, seconds}});
        awake.setActive(true);
    }

    void activateWithClosedLid()
    {
        defaults.set(keys::keepAwakeWithClosedLid, true);
        power.lidClosed = true;
        awake.setActive(true);
    }

    DovanAwakeController& awake = engine.awake;
};

TEST_F(Awake, IndefinitelyActiveRunsNoTimer)
{
    awake.setActive(true);
    EXPECT_TRUE(awake.hasConfirmedSleepProtection());
    EXPECT_EQ(awake.remainingTimeDescription(), "indefinite");
    EXPECT_EQ(notifier.shown.last().body, "Dovan is now active indefinitely.");
    // With no deadline there is nothing to count down, so an active spell leaves the clock without
    // timers.
    EXPECT_EQ(clock.pendingTimerCount(), 0);
}

TEST_F(Awake, TheCountdownCountsSuspendedTimeAndEndsTheSpell)
{
    activateFor(3661);
    EXPECT_EQ(notifier.shown.last().body, "Dovan is now active for 1 hour, 1 minute, 1 second.");
    EXPECT_EQ(awake.remainingTimeDescription(), "unknown");
    clock.advance(61s);
    EXPECT_EQ(awake.remainingText(), "01:00:00");
    // After 61 s, 3600 s are left. The suspended 59 minutes count as well and leave 60 s, and the
    // 1 s tick that follows shows 59.
    clock.suspendFor(59min);
    clock.advance(1s);
    EXPECT_EQ(controls.values().text("control.awake.remaining"), "00:59");

    // The deadline passes during the suspension; the first tick after it must notice that and end
    // the spell.
    clock.suspendFor(2h);
    clock.advance(1s);
    EXPECT_FALSE(awake.isActive());
    EXPECT_THAT(inhibitor.held, IsEmpty());
    EXPECT_TRUE(sentSignals.contains("mac_action_invoked action=deactivate source=timer"));
    EXPECT_EQ(clock.pendingTimerCount(), 0);
}

TEST_F(Awake, OtherChangesKeepTheDeadlineAndLeaveNoGap)
{
    activateFor(300);
    clock.advance(100s);
    // Allowing display sleep gives up the display hold and the lid setting adds one. The idle hold
    // must not appear among the ended ones, as that would be a moment without protection.
    defaults.setAll({{keys::allowsDisplay, true}, {keys::keepAwakeWithClosedLid, true}});
    EXPECT_TRUE(awake.refreshConfiguration());
    emit power.didWake();
    clock.advance(100s);

    // 300 s less twice 100 s leaves 100 s, so neither the refresh nor the wake restarted the
    // countdown.
    EXPECT_EQ(awake.remainingText(), "01:40");
    EXPECT_THAT(inhibitor.held, ElementsAre(idleSleep, lidSwitch));
    EXPECT_THAT(inhibitor.ended, ElementsAre(displaySleep));
}

TEST_F(Awake, ARefusalIsToldEvenWithNotificationsOff)
{
    defaults.set(keys::showNotification, false);
    inhibitor.refused = {idleSleep};
    awake.setActive(true);
    EXPECT_TRUE(awake.isActive());
    EXPECT_FALSE(awake.hasConfirmedSleepProtection());
    awake.setActive(false);
    // The single notification is the refusal. The one for switching off is held back by the
    // preference.
    ASSERT_EQ(notifier.shown.size(), 1);
    EXPECT_TRUE(notifier.shown[0].body.startsWith("Dovan cannot prevent sleep"));
}

// Services answer from the event loop, later than the activation: what is told waits for them, and only for them.
TEST_F(Awake, WhatIsToldOfTheHoldsWaitsForAnswersThatComeLate)
{
    struct Case {
        std::set<platform::HoldKind> refused;
        QString notification;
        std::optional<platform::HoldKind> refusedHold;
        int lidRefusals;
    };
    // In the second case two holds are refused, but one notification tells of it; the idle hold is
    // the one named, and the lid refusal is also signalled separately.
    const std::vector<Case> cases{
        {{}, "Dovan is now active indefinitely.", std::nullopt, 0},
        {{idleSleep, lidSwitch}, "Dovan cannot prevent sleep", idleSleep, 1},
    };
    for (const auto& [refused, notification, refusedHold, lidRefusals] : cases) {
        notifier.shown.clear();
        inhibitor.refused = refused;
        // Every kind is slow, so nothing is settled when the activation returns and each answer
        // has to be given by hand.
        for (const auto kind : {idleSleep, displaySleep, lidSwitch})
            inhibitor.setSlow(kind, true);
        const QSignalSpy lidRefused(&awake, &DovanAwakeController::closedLidRefused);
        int answeredWaits = 0;

        activateWithClosedLid();
        awake.whenHoldsAnswered([&] { ++answeredWaits; });
        EXPECT_THAT(notifier.shown, IsEmpty());
        EXPECT_EQ(awake.refusedHold(), std::nullopt);
        EXPECT_EQ(answeredWaits, 0);

        // The display hold answers last on purpose: it is granted in both cases, yet the callback
        // and the notification must wait for it.
        inhibitor.answerLate(idleSleep);
        inhibitor.answerLate(lidSwitch);
        EXPECT_EQ(answeredWaits, 0) << "the display's hold is still unanswered";
        inhibitor.answerLate(displaySleep);
        EXPECT_EQ(answeredWaits, 1);
        ASSERT_EQ(notifier.shown.size(), 1);
        EXPECT_TRUE(notifier.shown[0].body.startsWith(notification)) << notifier.shown[0].body.toStdString();
        EXPECT_EQ(awake.refusedHold(), refusedHold);
        EXPECT_EQ(lidRefused.size(), lidRefusals);

        // Puts the controller back to inactive with the lid setting off, so the next case starts
        // from a fresh activation.
        awake.setActive(false);
        defaults.set(keys::keepAwakeWithClosedLid, false);
    }
}

TEST_F(Awake, AHoldTakenAgainOnWakeReplacesTheOldOneOnceAnswered)
{
    awake.setActive(true);
    inhibitor.setSlow(idleSleep, true);
    emit power.didWake();
    // The new hold is requested while the old one is still kept, so protection stays confirmed
    // during the wait. Once the new one is answered, the count drops from two to one without the
    // kind ever being reported as ended.
    EXPECT_EQ(inhibitor.held.count(idleSleep), 2);
    EXPECT_TRUE(awake.hasConfirmedSleepProtection());

    inhibitor.answerLate(idleSleep);
    EXPECT_EQ(inhibitor.held.count(idleSleep), 1);
    EXPECT_THAT(inhibitor.ended, IsEmpty());
    EXPECT_TRUE(awake.hasConfirmedSleepProtection());
}

TEST_F(Awake, TheLidIsHandedOverWhileDockedAndTakenBackAfterwards)
{
    power.hasExternalDisplay = true;
    activateWithClosedLid();
    // With an external display and the charger connected, protection counts as confirmed without a
    // lid hold.
    EXPECT_FALSE(inhibitor.held.contains(lidSwitch));
    EXPECT_TRUE(awake.hasConfirmedSleepProtection());

    // Pulling the charger ends the docked state even though the display stays, so the lid hold is
    // needed again.
    power.plug(false);
    EXPECT_TRUE(inhibitor.held.contains(lidSwitch));
    const int requestsBefore = inhibitor.requestCount;
    clock.advance(45s);
    // Three further requests in 45 s mean the controller keeps asking at intervals of about 15 s
    // while undocked behind a closed lid.
    EXPECT_EQ(inhibitor.requestCount - requestsBefore, 3);

    power.plug(true);
    awake.setActive(false);
    EXPECT_EQ(notifier.beepCount, 0);
}

TEST_F(Awake, LosingProtectionBehindAClosedLidWarns)
{
    power.hasExternalDisplay = true;
    activateWithClosedLid();
    // The refusal is set up after activation, while docking makes the lid hold unnecessary, so it
    // takes effect on unplugging. Two minutes leave room for repeated attempts, yet there is one
    // beep.
    inhibitor.refused = {lidSwitch};
    power.plug(false);
    clock.advance(2min);
    EXPECT_EQ(notifier.beepCount, 1);
    EXPECT_EQ(notifier.shown.last().title, "Closed-Lid Sleep Warning");
}

TEST_F(Awake, TerminationWarnsOnceAndIsFinal)
{
    activateWithClosedLid();
    std::optional<bool> nested;
    // The observer calls back in while the first call is still switching off. That nested call
    // gets false; a later call, once all is done, gets true again.
    center.observe(notifications::didChangeActive, &center,
                   [&](const QVariant&) { nested = awake.prepareForTermination(); });

    EXPECT_TRUE(awake.prepareForTermination());
    EXPECT_EQ(nested, false);
    EXPECT_TRUE(awake.prepareForTermination());
    // After termination has been prepared, activation takes no holds.
    awake.setActive(true);
    EXPECT_THAT(inhibitor.held, IsEmpty());
    EXPECT_EQ(notifier.beepCount, 1);
}

TEST_F(Awake, ChargerRulesActWhenSwitchedOnAndOnChangesOnly)
{
    // Switching a rule on applies it at once to the present charger state: activation here while
    // plugged in, deactivation below while unplugged. Unplugging in between does nothing, as the
    // deactivate rule is still off.
    engine.charger.setChargerActivateEnabled(true);
    EXPECT_TRUE(awake.isActive());
    power.plug(false);
    EXPECT_TRUE(awake.isActive());
    engine.charger.setChargerDeactivateEnabled(true);
    EXPECT_FALSE(awake.isActive());

    awake.setActive(true);
    power.lidClosed = true;
    // The power state changed but the charger did not, so the manual activation stands although
    // the deactivate rule is on and the charger is out.
    emit power.changed();
    EXPECT_TRUE(awake.isActive());
    EXPECT_EQ(sentSignals.filter("source=charger_rule").size(), 2);
}

} // namespace
