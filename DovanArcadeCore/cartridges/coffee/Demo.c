// The Companion demo: a pretend companion that sends its commands to a pretend computer.

#include "Assets.h"
#include "coffee/Screens.h"
#include "runtime/Console.h"
#include "runtime/Credits.h"
#include "runtime/Menu.h"
#include "runtime/Panel.h"
#include "runtime/Sound.h"
#include "runtime/Sprites.h"
#include "runtime/Video.h"

// The values index labels and captions and are compared with menu.choice, so all three must keep
// one order.
enum { awakeRow, timerRow, deepControlRow, lockRow, playRow, creditsRow };
enum { demoRows = 8, captionRow = 0, firstMenuRow = 2, valueColumn = 16, framesPerDemoMinute = 40 };
enum { macX = 108, macY = 34, signalStartX = 42, signalEndX = 68 };

static const char* const labels[] = {"Keep awake", "Timer", "Deep Control", "Lock screen", "Davuzo Zerod", "Credits"};
static const char* const captions[] = {"Wake the computer",  "Stay up for a while", "Nudge the pointer",
                                       "Lock from the sofa", "Take a coffee break", "Who brewed this?"};
static const uint8_t timerPresets[] = {5, 15, 30, 60};
static Menu menu = {labels, COUNT_OF(labels), firstMenuRow, awakeRow};

// Nothing resets this when the demo starts, so switches and a running timer are still there after
// a visit to another screen. The countdown stands still meanwhile, as it advances only in the
// demo's loop.
static struct {
    bool isAwake, hasDeepControl, isLocked;
    uint8_t minutesLeft; ///< Zero without a timer.
    uint8_t framesIntoMinute;
} mac;

// Resting at the end position means that no signal is drawn until the first command.
static uint8_t signalX = signalEndX;

// " ON" is padded to the three columns of "OFF", so either text covers the other.
static void printSwitch(uint8_t row, bool isOn)
{
    printText(valueColumn, firstMenuRow + row, isOn ? " ON" : "OFF", isOn ? highlighted : plain);
}

static void printStatus(void)
{
    printCentered(captionRow, captions[menu.choice], plain);
    printSwitch(awakeRow, mac.isAwake);
    printSwitch(deepControlRow, mac.hasDeepControl);
    printSwitch(lockRow, mac.isLocked);
    // Two digits and the "m" fill the same three columns as "OFF". The longest preset, 60, still
    // fits.
    if (mac.minutesLeft) {
        printNumber(valueColumn, firstMenuRow + timerRow, mac.minutesLeft, 2, highlighted);
        printText(valueColumn + 2, firstMenuRow + timerRow, "m", highlighted);
    } else {
        printSwitch(timerRow, false);
    }
}

// Picks the first preset more than two minutes above the time left. With 14 minutes left, 15 is
// not above 16, so 30 follows; with 12 left, 15 is above 14 and is chosen. From 58 up no preset
// qualifies, and zero ends the cycle.
static uint8_t nextPreset(void)
{
    for (uint8_t index = 0; index != COUNT_OF(timerPresets); ++index) {
        // A preset that has only just begun to count down is the current one, not the next.
        if (timerPresets[index] > mac.minutesLeft + 2)
            return timerPresets[index];
    }
    return 0;
}

// Expects one of the first four rows, as runDemo handles the play and credits rows itself.
static void sendCommand(void)
{
    switch (menu.choice) {
    case awakeRow:
        mac.isAwake = !mac.isAwake;
        // A timer left running would later switch off what was just set by hand.
        mac.minutesLeft = 0;
        break;
    case timerRow:
        mac.isAwake = true;
        // After the last preset this is zero, which leaves the computer awake without a timer.
        mac.minutesLeft = nextPreset();
        mac.framesIntoMinute = 0;
        break;
    case deepControlRow: mac.hasDeepControl = !mac.hasDeepControl; break;
    case lockRow: mac.isLocked = !mac.isLocked; break;
    }
    signalX = signalStartX;
    playEffect(&confirmEffect);
    printStatus();
}

static void countDown(void)
{
    // The frame count advances only while a timer runs, because the first test cuts the second
    // short. Five demo minutes take 5 * 40 = 200 frames.
    if (!mac.minutesLeft || ++mac.framesIntoMinute != framesPerDemoMinute)
        return;
    mac.framesIntoMinute = 0;
    if (--mac.minutesLeft == 0) {
        mac.isAwake = false;
        playEffect(&backEffect);
    }
    printStatus();
}

static void drawDesk(void)
{
    const uint8_t bob = bobbing(frameCount);
    // One pixel a frame carries the signal from 42 to 68 in 26 frames. A new command sends it back
    // to the start.
    if (signalX != signalEndX)
        drawSprite(signalSprite, ++signalX, macY + 2);
    if (mac.isLocked)
        drawSprite(padlockSprite, macX - 22, macY);
    if (mac.hasDeepControl)
        drawSprite(pointerSprite, macX + 20 + bob, macY + 8 + bobbing(frameCount + 16));
    if (mac.isAwake) {
        drawSprite(smileSprite, macX - 1, macY + 7);
        drawSprite(highCupSprite, macX, macY + 8);
        drawSprite(steamSprite, macX - 1, macY - 10 + bob / 2);
    } else {
        drawSprite(moonSprite, macX - 2, macY + 2);
        drawSprite(snoreSprite, macX + 10, macY - 10 + bob);
    }
}

Screen runDemo(void)
{
    showPicture(&deskPicture, demoRows);
    playMusic(&cafeSong);
    printMenu(&menu);
    printStatus();
    for (;;) {
        countDown();
        drawDesk();
        nextFrame();
        // The caption belongs to the chosen row, so it has to be printed again when the choice
        // moves.
        if (steerMenu(&menu))
            printStatus();
        if (pressedButtons & buttonB) {
            playEffect(&backEffect);
            return titleScreen;
        }
        if (!(pressedButtons & buttonA))
            continue;
        if (menu.choice == playRow)
            return roundScreen;
        if (menu.choice == creditsRow) {
            showCredits(&eveningPicture, "Mo the coffee pot");
            // Naming its own screen makes the main loop call runDemo afresh, which puts back the
            // picture, song and menu.
            return demoScreen;
        }
        sendCommand();
    }
}
