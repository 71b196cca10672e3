// The state of the flight under way, and the two rows that show it.
#pragma once

#include "delivery/Stages.h"

enum { dashboardRows = 2, mostHearts = 3, mostParcels = 5, mostBombs = 2, mostStars = 3 };
/// The lowest that anything flies, and the line that houses and wheels stand on.
enum { lowestFlightY = 92, groundY = 117 };

typedef struct {
    const Stage* stage;
    bool isAgainstBoss;
    uint8_t progress; ///< Toward the stage's goal.
    uint8_t hearts, parcels, bombs;
    uint8_t hitsTaken;
    uint16_t score;
    uint16_t groundSpeed; ///< In 256ths of a pixel a frame.
} Flight;

extern Flight flight;

void addScore(uint8_t points);

/// Takes the place of the progress for a few seconds.
void showNotice(const char* text);

void printDashboard(void);
