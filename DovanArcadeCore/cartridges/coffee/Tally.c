/*
 * Turns catches, misses and passing time into score and energy. Points grow with the streak and a
 * rush, and the drain grows with the cups served. Other files write streak, cupsServed and
 * rushFrames in the shared tally directly, and the functions here read them afresh on each call.
 * startTally must come before a round, as it fills the energy.
 */
#include "coffee/Tally.h"

#include "Assets.h"
#include "coffee/Record.h"
#include "runtime/Battery.h"
#include "runtime/Console.h"
#include "runtime/Panel.h"
#include "runtime/Sound.h"

#include <string.h>

#define HIGHEST_SCORE 65000u

enum { dropsPerMultiple = 5, highestMultiple = 4, lowEnergy = 40 };
enum { barColumns = 5, energyPerHalfColumn = fullEnergy / barColumns / 2 };
/// In 256ths of a unit of energy a frame. Past the hardest level it goes on rising, so that every round ends.
enum { firstDrain = 14, drainPerCup = 3 };

Tally tally;

// Fractions of a unit carried from frame to frame.
static uint16_t drained;

void startTally(void)
{
    memset(&tally, 0, sizeof tally);
    tally.energy = fullEnergy;
}

uint8_t level(void)
{
    return tally.cupsServed < hardestLevel ? tally.cupsServed : hardestLevel;
}

static uint8_t multiple(void)
{
    // Streaks of 0 to 4 earn 1, 5 to 9 earn 2, 10 to 14 earn 3, and longer ones 4, or 8 in a rush.
    const uint8_t earned =
        tally.streak < dropsPerMultiple * highestMultiple ? 1 + tally.streak / dropsPerMultiple : highestMultiple;
    return tally.rushFrames ? earned * 2 : earned;
}

void addPoints(uint8_t points)
{
    const uint16_t gain = points * multiple();
    // Compares with the room left, since the sum itself could overflow 16 bits. At 64900 a gain of
    // 400 exceeds the 100 left and the score stops at 65000.
    tally.score = gain < HIGHEST_SCORE - tally.score ? tally.score + gain : HIGHEST_SCORE;
    if (tally.score > record.highScore) {
        record.highScore = tally.score;
        tally.isNewRecord = true;
        saveRecord(&record, sizeof record);
    }
}

void gainEnergy(uint8_t amount)
{
    tally.energy = amount < fullEnergy - tally.energy ? tally.energy + amount : fullEnergy;
}

void loseEnergy(uint8_t amount)
{
    if (!tally.rushFrames)
        tally.energy = amount < tally.energy ? tally.energy - amount : 0;
}

void advanceTally(void)
{
    if (tally.rushFrames)
        --tally.rushFrames;
    // Without cups, 14/256 a frame empties full energy in roughly 2900 frames.
    drained += firstDrain + tally.cupsServed * drainPerCup;
    loseEnergy(drained >> 8);
    // Whole units are dropped even when a rush spared them, so no debt waits at its end.
    drained &= 0xFF;
    if (tally.energy < lowEnergy && (frameCount & 63) == 0)
        playEffect(&drowsyEffect);
}

void printTally(void)
{
    // A row a frame is often enough, and leaves time for the game.
    if (frameCount & 1) {
        printText(0, 0, "SCORE", highlighted);
        printNumber(6, 0, tally.score, 5, plain);
        printText(12, 0, "HI", highlighted);
        printNumber(15, 0, record.highScore, 5, tally.isNewRecord ? highlighted : plain);
    } else {
        printText(0, 1, tally.energy >= lowEnergy || frameCount & 16 ? ICON_BOLT : " ", plain);
        // Rounds up to half columns of 16 units: an energy of 1 still shows one half, and 160
        // shows all ten.
        printBar(1, 1, (uint8_t)(tally.energy + energyPerHalfColumn - 1) / energyPerHalfColumn, barColumns);
        printText(9, 1, "x", highlighted);
        printNumber(10, 1, multiple(), 1, tally.rushFrames ? highlighted : plain);
        printText(16, 1, ICON_CUP, plain);
        printNumber(18, 1, tally.cupsServed, 2, plain);
    }
}
