// Short-lived sprites that only decorate: splashes, puffs and rising scores.
#pragma once

#include "runtime/Sprites.h"

void clearSparks(void);

/// Speeds are in sixteenths of a pixel a frame. When there are too many sparks, the oldest gives way.
void addSpark(const Sprite* sprite, uint8_t x, uint8_t y, int8_t speedX, int8_t speedY, uint8_t frames);

/// Four sparks that fly apart.
void addBurst(const Sprite* sprite, uint8_t x, uint8_t y);

void moveAndDrawSparks(void);
