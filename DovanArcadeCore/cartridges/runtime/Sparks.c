/*
 * Keeps eight sparks in a ring that addSpark() fills in turn, replacing the one in the next slot
 * even if it is still flying. moveAndDrawSparks() counts down, moves and draws those with frames
 * left, so it has to run in every frame, before nextFrame() finishes the sprites.
 */
#include "runtime/Sparks.h"

#include <string.h>

enum { sparkCount = 8, burstSpeedX = 20, burstSpeedY = 16, burstFrames = 12 };

typedef struct {
    uint8_t framesLeft;
    Fixed x, y;
    int16_t speedX, speedY;
    const Sprite* sprite;
} Spark;

static Spark sparks[sparkCount];
static uint8_t oldest;

void clearSparks(void)
{
    memset(sparks, 0, sizeof sparks);
}

void addSpark(const Sprite* sprite, uint8_t x, uint8_t y, int8_t speedX, int8_t speedY, uint8_t frames)
{
    Spark* spark = sparks + oldest;
    oldest = (uint8_t)(oldest + 1) % sparkCount;
    spark->framesLeft = frames;
    spark->x = FIXED(x);
    spark->y = FIXED(y);
    /* From sixteenths to 256ths of a pixel: a speed of 20 becomes 320, or 1.25 pixels a frame. */
    spark->speedX = speedX * 16;
    spark->speedY = speedY * 16;
    spark->sprite = sprite;
}

void addBurst(const Sprite* sprite, uint8_t x, uint8_t y)
{
    for (uint8_t corner = 0; corner != 4; ++corner) {
        const int8_t speedX = corner & 1 ? burstSpeedX : -burstSpeedX;
        const int8_t speedY = corner & 2 ? burstSpeedY / 2 : -burstSpeedY;
        addSpark(sprite, x, y, speedX, speedY, burstFrames);
    }
}

void moveAndDrawSparks(void)
{
    for (Spark* spark = sparks; spark != sparks + sparkCount; ++spark) {
        if (!spark->framesLeft)
            continue;
        --spark->framesLeft;
        spark->x += spark->speedX;
        spark->y += spark->speedY;
        drawSprite(spark->sprite, PIXELS(spark->x), PIXELS(spark->y));
    }
}
