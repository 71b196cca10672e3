// What falls from the pot, and what catching or missing it does.
#pragma once

#include "runtime/Hardware.h"

typedef enum { noTreat, dropTreat, beanTreat, boltTreat, snoozeTreat } TreatKind;

void clearTreats(void);
void releaseTreat(TreatKind kind, uint8_t x, uint8_t y);
void moveAndDrawTreats(void);
