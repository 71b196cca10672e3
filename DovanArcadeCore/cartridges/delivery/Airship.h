// The Big Snooze, and the beans that the plane fires at it.
#pragma once

#include "runtime/Hardware.h"

void placeAirship(void);
void fireBean(void);
void blindAirship(void);
void moveAirship(void);

/// One frame of its fall. False once it has gone.
bool sinkAirship(void);
