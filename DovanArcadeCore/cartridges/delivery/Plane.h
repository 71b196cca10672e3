// Demi's plane: steering, landing and refilling, and being hit.
#pragma once

#include "runtime/Hardware.h"

extern uint8_t planeX, planeY;

void placePlane(void);
void steerPlane(void);
bool isAirborne(void);

/// Whether something small at this point touches the plane.
bool touchesPlane(uint8_t x, uint8_t y);

/// False while the plane is still shielded from the last hit.
bool hitPlane(void);

/// One frame of leaving the screen: in triumph, or in a trail of smoke.
void flyAway(void);
void spinDown(void);

void drawPlane(void);
void drawPlaneAt(uint8_t x, uint8_t y, bool isDizzy);
