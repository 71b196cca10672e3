#include "runtime/Sprites.h"

#include "runtime/Start.h"

enum { objectSize = 4, hiddenY = 0 };

static uint8_t usedBytes;

void drawSprite(const Sprite* sprite, uint8_t x, uint8_t y)
{
    // The hottest loop of both games; sdcc makes far better code of it when its variables are not on the stack.
    static uint8_t remaining, centerX, centerY;
    centerX = x;
    centerY = y;
    for (remaining = *sprite++; remaining && usedBytes != sizeof shadowObjects; --remaining) {
        uint8_t* object = shadowObjects + usedBytes;
        *object++ = *sprite++ + centerY;
        *object++ = *sprite++ + centerX;
        *object++ = *sprite++;
        *object = *sprite++;
        usedBytes += objectSize;
    }
}

void finishSprites(void)
{
    for (uint8_t offset = usedBytes; offset != sizeof shadowObjects; offset += objectSize)
        shadowObjects[offset] = hiddenY;
    usedBytes = 0;
}
