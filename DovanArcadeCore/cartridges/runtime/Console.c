/*
 * Sets up the console and runs the beat of a frame. holdFrame() answers a Select press read in the
 * frame before, advances sound and colors, presents the frame, and then reads the buttons for its
 * caller. nextFrame() does the same after finishing the sprites. Each new press also stirs
 * frameCount into the random state.
 */
#include "runtime/Console.h"

#include "runtime/Colors.h"
#include "runtime/Panel.h"
#include "runtime/Sound.h"
#include "runtime/Sprites.h"
#include "runtime/Start.h"
#include "runtime/Video.h"

enum { directionKeys = 0x20, actionKeys = 0x10, noKeys = 0x30 };

uint8_t heldButtons;
uint8_t pressedButtons;
uint8_t frameCount;

static void (*selectAction)(void);
static uint16_t randomState = 1;

static uint8_t readKeys(uint8_t group)
{
    JOYP = group;
    // The lines take a few reads to settle.
    uint8_t lines = JOYP;
    lines = JOYP;
    lines = JOYP;
    JOYP = noKeys;
    return ~lines & 0x0F;
}

static void readButtons(void)
{
    const uint8_t buttons = readKeys(directionKeys) | (uint8_t)(readKeys(actionKeys) << 4);
    pressedButtons = buttons & ~heldButtons;
    heldButtons = buttons;
    // The player's timing is the only chance there is. The low bit keeps the generator off zero.
    if (pressedButtons)
        randomState = (randomState + frameCount) | 1;
}

void startConsole(void (*onSelect)(void))
{
    selectAction = onSelect;
    JOYP = noKeys;
    useDoubleSpeed();
    startSound();
    startVideo();
    startPanel();
}

void nextFrame(void)
{
    finishSprites();
    holdFrame();
}

void holdFrame(void)
{
    if (pressedButtons & buttonSelect)
        selectAction();
    advanceSound();
    advanceColors();
    presentFrame();
    ++frameCount;
    readButtons();
}

void holdFrames(uint8_t count)
{
    while (count--)
        holdFrame();
}

bool isBlinkOn(void)
{
    return (frameCount & 63) < 44;
}

uint8_t bobbing(uint8_t phase)
{
    static const uint8_t swing[] = {0, 0, 0, 1, 1, 2, 3, 3, 4, 4, 4, 3, 3, 2, 1, 1};
    return swing[(uint8_t)(phase >> 2) & 15];
}

uint8_t randomBelow(uint8_t limit)
{
    randomState ^= randomState << 7;
    randomState ^= randomState >> 9;
    randomState ^= randomState << 8;
    // Scales the low byte instead of taking a remainder: with a limit of 10, the highest result is
    // 255 * 10 >> 8 = 9.
    return (uint16_t)((randomState & 0xFF) * limit) >> 8;
}

uint8_t distance(uint8_t first, uint8_t second)
{
    const uint8_t difference = first - second;
    // The difference wraps at 256: from 250 to 5 it is 245, so the other way round is taken, 5 -
    // 250 = 11.
    return difference < 128 ? difference : second - first;
}

uint8_t easeToward(uint8_t from, uint8_t to)
{
    // Adding 7 rounds the step up, so a gap of 1 still closes.
    if (to > from)
        return from + (uint8_t)(to - from + 7) / 8;
    return from - (uint8_t)(from - to + 7) / 8;
}
