// A flight from take-off to its result.

#include "Assets.h"
#include "delivery/Airship.h"
#include "delivery/Deliveries.h"
#include "delivery/Flight.h"
#include "delivery/Plane.h"
#include "delivery/Pursuers.h"
#include "delivery/Record.h"
#include "delivery/Scenery.h"
#include "delivery/Screens.h"
#include "delivery/Story.h"
#include "runtime/Colors.h"
#include "runtime/Console.h"
#include "runtime/Menu.h"
#include "runtime/Panel.h"
#include "runtime/Sound.h"
#include "runtime/Sparks.h"
#include "runtime/Video.h"

#include <string.h>

// Flies the chosen stage, from the story before it to the result after it, and names the next
// screen. runFlight sets up flight once, then repeats takeOff and fly until the goal is reached or
// the player gives up. During a flight, fly steers and fires, and finishFrame moves, draws and
// waits for the next frame. The closing scenes reuse finishFrame without the steering, so the
// world keeps moving while the plane leaves.
enum { flyOnChoice, soundChoice, leaveChoice, choiceCount };
enum { menuRows = 7, resultRows = 5, leavingFrames = 120, pointsPerHeart = 200 };

/// The pause menu, which also offers the second try. False when the player leaves the flight.
static bool askToFlyOn(const char* heading, const char* flyOn)
{
    // The list is static, so the two empty labels are filled in anew: the first at each call, the
    // sound's at each turn of the loop, since A may just have switched it.
    static const char* labels[choiceCount] = {"", "", "Route map"};
    Menu menu = {labels, choiceCount, 3, flyOnChoice};
    labels[flyOnChoice] = flyOn;

    openPanel(menuRows);
    printCentered(1, heading, highlighted);
    for (;;) {
        labels[soundChoice] = soundLabel();
        printMenu(&menu);
        holdFrame();
        steerMenu(&menu);
        // A on the sound entry keeps the menu open. Any other A, B or Start ends it, and Start
        // alone means flying on, whichever entry is marked.
        if (pressedButtons & buttonA && menu.choice == soundChoice)
            toggleSound();
        else if (pressedButtons & (buttonA | buttonB | buttonStart))
            break;
    }
    // Backing out of the pause returns to the flight; with the plane grounded there is none to return to.
    const bool leaves =
        pressedButtons & buttonB ? !flight.hearts : pressedButtons & buttonA && menu.choice == leaveChoice;
    // Shrinks the panel back to the dashboard, whose parts printDashboard fills in again over the
    // next frames.
    openPanel(dashboardRows);
    holdFrame();
    return !leaves;
}

static bool pause(void)
{
    pauseMusic(true);
    playEffect(&pauseEffect);
    const bool fliesOn = askToFlyOn("PAUSED", "Fly on");
    pauseMusic(false);
    return fliesOn;
}

// Needs flight.stage and flight.isAgainstBoss to be set. It also runs before a second try, so it
// leaves progress and hitsTaken as they are.
static void takeOff(void)
{
    flight.hearts = mostHearts;
    flight.parcels = mostParcels;
    flight.bombs = mostBombs;
    flight.score = 0;
    showPicture(flight.stage->picture, dashboardRows);
    playMusic(flight.stage->music);
    showNotice(flight.stage->advice);
    clearSparks();
    placeScenery();
    placePlane();
    placePursuers();
    placeDeliveries();
    if (flight.isAgainstBoss)
        placeAirship();
}

static void fireFlashBomb(void)
{
    if (!flight.bombs) {
        showNotice("Land for more bombs");
        playEffect(&emptyEffect);
        return;
    }
    --flight.bombs;
    blindPursuers();
    blindAirship();
    flashScreen(7);
    addBurst(glintSprite, planeX, planeY);
    playEffect(&flashEffect);
}

static void useWeapons(void)
{
    // Comes before the test for being airborne, so a bomb also works from the ground.
    if (pressedButtons & buttonB)
        fireFlashBomb();
    if (!isAirborne())
        return;
    // Against the boss a held A keeps calling fireBean; elsewhere each parcel takes a new press.
    if (flight.isAgainstBoss && heldButtons & buttonA)
        fireBean();
    else if (pressedButtons & buttonA)
        dropParcel();
}

static void finishFrame(void)
{
    drawPlane();
    moveAndDrawPursuers();
    if (!flight.isAgainstBoss)
        moveAndDrawDeliveries();
    moveAndDrawSparks();
    scrollScenery();
    printDashboard();
    nextFrame();
}

static bool isGoalReached(void)
{
    // Tests for equality, so progress must not jump past the goal.
    return flight.progress == flight.stage->goal;
}

/// Until the goal is reached or the hearts are lost. False when the player leaves before that.
static bool fly(void)
{
    while (flight.hearts && !isGoalReached()) {
        if (pressedButtons & buttonStart && !pause())
            return false;
        steerPlane();
        useWeapons();
        dispatchPursuers();
        if (flight.isAgainstBoss)
            moveAirship();
        finishFrame();
    }
    return true;
}

// Runs 120 frames in which movePlane replaces the steering and no new pursuers are dispatched.
static void leaveScreen(const Tune* jingle, void (*movePlane)(void))
{
    playMusic(jingle);
    for (uint8_t frame = 0; frame != leavingFrames; ++frame) {
        movePlane();
        finishFrame();
    }
}

static uint8_t earnedStars(void)
{
    // No hits earn 3 stars, one earns 2, and two or more earn 1. A second try follows three lost
    // hearts, so it earns 1 star.
    return flight.hitsTaken < mostStars ? mostStars - flight.hitsTaken : 1;
}

static void celebrate(void)
{
    // Comes first, because blinding adds points that belong in the recorded score, and because
    // blinded pursuers can't hit the plane during the closing scene.
    blindPursuers();
    // One heart at a time, since addScore takes 8 bits: 200 fits, but the 600 for three hearts
    // would not.
    for (uint8_t heart = flight.hearts; heart; --heart)
        addScore(pointsPerHeart);
    // Recorded before the animations, so switching off during them doesn't lose the result.
    recordClearedStage(chosenStage, earnedStars(), flight.score);

    pauseMusic(true);
    // Runs frames for as long as sinkAirship returns true; the notice and the jingle wait for
    // that.
    while (flight.isAgainstBoss && sinkAirship())
        finishFrame();
    showNotice(flight.isAgainstBoss ? "Sweet dreams!" : "All delivered!");
    leaveScreen(&clearedJingle, flyAway);
}

static void showResult(void)
{
    openPanel(resultRows);
    printCentered(1, flight.stage->name, highlighted);
    printIcons(2, 3, ICON_STAR ICON_EMPTY, earnedStars(), mostStars);
    printText(7, 3, "Score", plain);
    printNumber(13, 3, flight.score, 5, plain);
    do {
        scrollScenery();
        nextFrame();
    } while (!(pressedButtons & (buttonA | buttonStart)));
}

Screen runFlight(void)
{
    // Stands outside the loop below, so progress and hitsTaken carry over to a second try.
    memset(&flight, 0, sizeof flight);
    flight.stage = stages + chosenStage;
    flight.isAgainstBoss = chosenStage == bossStage;
    if (chosenStage == 0)
        showTakeOff();
    if (flight.isAgainstBoss)
        tellShowdown();

    // Deliveries made and dents dealt still count: a second try costs only the score and the stars.
    do {
        takeOff();
        if (!fly())
            return routeScreen;
        // Asks for the goal and not for the hearts: if the last heart goes in the very frame that
        // reaches the goal, the stage counts as cleared.
        if (!isGoalReached())
            leaveScreen(&groundedJingle, spinDown);
    } while (!isGoalReached() && askToFlyOn("SENT TO BED", "Try again"));
    if (!isGoalReached())
        return routeScreen;

    celebrate();
    if (!flight.isAgainstBoss) {
        showResult();
        // Goes at most from the last region, 6, to the boss, 7. celebrate has already recorded the
        // stage, so the next one is open on the map.
        ++chosenStage;
        return routeScreen;
    }
    tellEnding();
    rollCredits();
    return titleScreen;
}
