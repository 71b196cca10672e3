#include "delivery/Scenery.h"

#include "Assets.h"
#include "delivery/Flight.h"
#include "runtime/Console.h"
#include "runtime/Sprites.h"
#include "runtime/Start.h"

enum { shakeLength = 14, cloudsScrollY = 48, starCount = 6, moonX = 16, moonY = 18 };

static Fixed offsets[bandCount];
static uint8_t shakeFrames;

void placeScenery(void)
{
    // These follow the layout of Regions.art, and of the storm in Story.art.
    static const uint8_t regionEdges[bandCount] = {39, 79, 111, toTheBottom};
    static const uint8_t stormEdges[bandCount] = {103, 115, toTheBottom, toTheBottom};
    for (uint8_t band = 0; band != bandCount; ++band) {
        offsets[band] = 0;
        bands[band].lastLine = flight.isAgainstBoss ? stormEdges[band] : regionEdges[band];
        bands[band].scrollY = flight.isAgainstBoss ? cloudsScrollY : 0;
    }
}

static void drawNightSky(void)
{
    static const uint8_t places[starCount][2] = {{0, 12}, {150, 30}, {70, 47}, {200, 64}, {30, 81}, {120, 98}};
    for (uint8_t star = 0; star != starCount; ++star) {
        const bool isNear = star & 1;
        const uint8_t x = places[star][0] - PIXELS(offsets[isNear ? 3 : 1]);
        // As sprites they would pass in front of the airship, so they keep to the plane's side of the sky.
        if (x < screenWidth / 2)
            drawSprite(isNear ? streakSprite : starSprite, x, places[star][1]);
    }
    drawSprite(moonSprite, moonX, moonY);
}

void scrollScenery(void)
{
    const uint16_t speed = flight.groundSpeed;
    offsets[0] += speed / 8;
    offsets[1] += speed / 4;
    offsets[2] += speed / 2;
    offsets[3] += speed;
    if (shakeFrames)
        --shakeFrames;
    // The airship moves the first band itself.
    for (uint8_t band = flight.isAgainstBoss; band != bandCount; ++band)
        bands[band].scrollX = PIXELS(offsets[band]) + (shakeFrames & 2);
    if (flight.isAgainstBoss)
        drawNightSky();
}

void shakeScenery(void)
{
    shakeFrames = shakeLength;
}
