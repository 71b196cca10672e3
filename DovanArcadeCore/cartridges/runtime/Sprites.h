// Sprites are drawn anew for every frame; those drawn first are in front.
#pragma once

#include "runtime/AssetTypes.h"

/// A position in 256ths of a pixel. It wraps, so what lies left of the screen or above it has a large coordinate.
typedef uint16_t Fixed;
#define FIXED(pixels) ((Fixed)(pixels) << 8)
#define PIXELS(fixed) ((uint8_t)((Fixed)(fixed) >> 8))

/// `x` and `y` are the sprite's center.
void drawSprite(const Sprite* sprite, uint8_t x, uint8_t y);

/// Hides the objects that this frame has not used.
void finishSprites(void);
