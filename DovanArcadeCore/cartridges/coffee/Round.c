/*
 * Plays a round from the first pour to the result. The loop moves cup, tally, treats, pot and
 * sparks once a frame until the energy is gone, and the count of cups served decides when the next
 * shift begins. startTally runs once a round, while beginShift clears the counter and leaves score
 * and energy alone.
 */
#include "Assets.h"
#include "coffee/Cup.h"
#include "coffee/Pot.h"
#include "coffee/Screens.h"
#include "coffee/Tally.h"
#include "coffee/Treats.h"
#include "runtime/Console.h"
#include "runtime/Panel.h"
#include "runtime/Sound.h"
#include "runtime/Sparks.h"
#include "runtime/Video.h"

enum { cupsPerShift = 4, shiftNoticeFrames = 100, lastCupFrames = 36, pauseRows = 5, dozingFrames = 100 };

typedef struct {
    const Picture* picture;
    const char* name;
    const char* advice;
} Shift;

static const Shift shifts[] = {
    {&morningPicture, "MORNING SHIFT", "Catch the coffee!"},
    {&eveningPicture, "EVENING RUSH", "Hold A or B to dash"},
    {&midnightPicture, "NIGHT SHIFT", "Mind the Zs!"},
};

static uint8_t noticeFrames;

static void beginShift(uint8_t number)
{
    // The remainder starts the list over: shift 3 is a morning again.
    const Shift* shift = shifts + number % COUNT_OF(shifts);
    showPicture(shift->picture, tallyRows);
    clearTreats();
    clearSparks();
    placePot();
    printCentered(0, shift->name, highlighted);
    printCentered(1, shift->advice, plain);
    noticeFrames = shiftNoticeFrames;
}

// Neither the tally nor the treats advance here, so these 36 frames cost no energy and nothing can
// be caught or spilled. Treats still in the air go when beginShift clears them.
static void enjoyLastCup(void)
{
    for (uint8_t frame = 0; frame != lastCupFrames; ++frame) {
        steerCup();
        drawCup();
        moveAndDrawPot();
        moveAndDrawSparks();
        nextFrame();
    }
}

/// False when the player leaves the round.
static bool pause(void)
{
    pauseMusic(true);
    playEffect(&pauseEffect);
    openPanel(pauseRows);
    printCentered(1, "COFFEE BREAK", highlighted);
    printText(1, 3, "START", highlighted);
    printText(7, 3, "Resume", plain);
    printText(1, 4, "B", highlighted);
    printText(7, 4, "Companion", plain);
    do
        holdFrame();
    while (!(pressedButtons & (buttonStart | buttonB)));
    if (pressedButtons & buttonB)
        return false;
    // The pause panel has replaced any notice, so the tally may return at once.
    noticeFrames = 0;
    openPanel(tallyRows);
    pauseMusic(false);
    return true;
}

static void drawDozingCup(void)
{
    if ((frameCount & 31) == 0)
        addSpark(snoreSprite, cupX() + 8, cupY - 12, 3, -6, 60);
    drawCup();
    moveAndDrawSparks();
}

static Screen finishRound(void)
{
    setMood(dozing);
    playMusic(tally.isNewRecord ? &recordJingle : &dozeJingle);
    // The trailing spaces reach under the score, which must therefore be printed afterwards.
    printCentered(0, tally.isNewRecord ? "NEW BEST       " : "DOZED OFF      ", highlighted);
    printNumber(12, 0, tally.score, 5, plain);
    printCentered(1, "", plain);
    // The buttons rest for a moment, or a last frantic dash would dismiss the result.
    for (uint8_t frame = 0; frame != dozingFrames; ++frame) {
        drawDozingCup();
        nextFrame();
    }
    printCentered(1, "START Again  B Title", plain);
    // The whole line is printed plain first, then the button names are printed over it at the
    // columns where they stand.
    printText(0, 1, "START", highlighted);
    printText(13, 1, "B", highlighted);
    do {
        drawDozingCup();
        nextFrame();
    } while (!(pressedButtons & (buttonStart | buttonB)));
    return pressedButtons & buttonStart ? roundScreen : titleScreen;
}

Screen runRound(void)
{
    startTally();
    placeCup();
    playMusic(&rushSong);
    uint8_t shift = 0;
    beginShift(shift);
    while (tally.energy) {
        if (pressedButtons & buttonStart && !pause())
            return demoScreen;
        steerCup();
        advanceTally();
        drawCup();
        moveAndDrawTreats();
        moveAndDrawPot();
        moveAndDrawSparks();
        // Notice and tally share the same rows, so the tally waits until the notice has run out
        // and the panel is opened again.
        if (!noticeFrames)
            printTally();
        else if (--noticeFrames == 0)
            openPanel(tallyRows);
        nextFrame();
        // Three cups give 3 / 4 = 0 and the fourth gives 1, which differs from shift 0 and moves
        // the round on.
        if (tally.cupsServed / cupsPerShift != shift) {
            enjoyLastCup();
            beginShift(++shift);
        }
    }
    return finishRound();
}
