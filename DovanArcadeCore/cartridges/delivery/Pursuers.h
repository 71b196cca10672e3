// The Bureau of Bedtime's sheep, drones and interceptors, and the Zs that its airship snores.
#pragma once

#include "delivery/Stages.h"

void placePursuers(void);

/// Sends the stage's next pursuer when it is due.
void dispatchPursuers(void);

/// `speedY` is in 256ths of a pixel a frame.
void addPursuer(PursuerKind kind, uint8_t x, uint8_t y, int16_t speedY);

/// Those on screen give up the chase and drop out of the sky.
void blindPursuers(void);

void moveAndDrawPursuers(void);
