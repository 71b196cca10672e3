// The score, the energy and the cups served in the current round, and the two rows that show them.
#pragma once

#include "runtime/Hardware.h"

enum { tallyRows = 2, dropsPerCup = 8, fullEnergy = 160, hardestLevel = 12 };

typedef struct {
    uint16_t score;
    uint8_t energy;
    uint8_t cupsServed;
    uint8_t dropsInCup;
    uint8_t streak;      ///< Drops caught since the last spill.
    uint16_t rushFrames; ///< While they last, points are doubled and nothing costs energy.
    bool isNewRecord;
} Tally;

extern Tally tally;

void startTally(void);

/// The difficulty, which rises with each cup served up to `hardestLevel`.
uint8_t level(void);

/// Multiplied by the streak and by a rush. A new high score is saved at once, so leaving mid-round keeps it.
void addPoints(uint8_t points);
void gainEnergy(uint8_t amount);
void loseEnergy(uint8_t amount);

/// Lets a frame's worth of energy and rush run out.
void advanceTally(void);

void printTally(void);
