/*
 * Flies the airship and the beans shot at it. The ship is a background picture, so moving it means
 * changing the scroll of the first band, and each update ends by doing so. It slides in to its
 * station, where it can be hit and attacks unless blinded. Hits raise flight.progress, which sets
 * the phase and with it the speed and the snoring. Once it falls, sinkAirship takes over from
 * moveAirship, a frame per call.
 */
#include "delivery/Airship.h"

#include "Assets.h"
#include "delivery/Flight.h"
#include "delivery/Plane.h"
#include "delivery/Pursuers.h"
#include "delivery/Scenery.h"
#include "runtime/Console.h"
#include "runtime/Sound.h"
#include "runtime/Sparks.h"
#include "runtime/Start.h"

#include <string.h>

/// The airship's place in its picture, and its parts from its top left corner.
enum { pictureY = 48, hullX = 4, hullY = 25, hullReach = 18, mouthX = 18, mouthY = 33, width = 72, height = 48 };
enum { stationX = 88, lowestY = 46, sunkY = 104, firstClimb = 90, climbPerPhase = 45, sinkingSpeed = 110 };
enum { slowestSnoreFrames = 110, framesLessPerPhase = 12, snoreSpread = 110, blindLength = 180, flinchLength = 4 };
enum { beanCount = 3, beanSpeed = 4, reloadLength = 14, hitPoints = 20, hitsPerPhase = 40 };

typedef struct {
    uint8_t x, y; ///< An x of zero is no bean.
} Bean;

static Bean beans[beanCount];
static uint8_t x, framesToSnore, blindFrames, flinchFrames, reloadFrames;
static Fixed y;
static bool isDescending;

static void scrollIntoPlace(void)
{
    if (flinchFrames)
        --flinchFrames;
    // A larger scroll moves the picture left, hence the minus. After a hit the ship jumps right by
    // 3 pixels, then 2, 1 and 0.
    bands[0].scrollX = -(x + flinchFrames);
    // The ship sits at row 48 of its picture, so a scroll of 48 - 23 = 25 shows it at row 23.
    bands[0].scrollY = pictureY - PIXELS(y);
}

void placeAirship(void)
{
    memset(beans, 0, sizeof beans);
    x = screenWidth;
    y = FIXED(lowestY / 2);
    framesToSnore = slowestSnoreFrames;
    blindFrames = 0;
    scrollIntoPlace();
}

void fireBean(void)
{
    // Setting reloadFrames ends the loop as well, so one call fires one bean. Nothing happens
    // during a reload or with three beans in flight.
    for (Bean* bean = beans; !reloadFrames && bean != beans + beanCount; ++bean) {
        if (bean->x)
            continue;
        bean->x = planeX + 14;
        bean->y = planeY;
        reloadFrames = reloadLength;
        playEffect(&shotEffect);
    }
}

void blindAirship(void)
{
    blindFrames = blindLength;
}

static void takeHit(const Bean* bean)
{
    // Progress stops at the goal, though further hits still score.
    if (flight.progress < flight.stage->goal)
        ++flight.progress;
    flinchFrames = flinchLength;
    addScore(hitPoints);
    addSpark(glintSprite, bean->x, bean->y, -10, -8, 8);
    playEffect(&dentEffect);
}

static void moveAndDrawBeans(void)
{
    if (reloadFrames)
        --reloadFrames;
    for (Bean* bean = beans; bean != beans + beanCount; ++bean) {
        if (!bean->x)
            continue;
        bean->x += beanSpeed;
        // Beans pass without effect until the ship is on station. Then one hits from x 92 on, if
        // it is less than 18 pixels from the middle of the hull.
        const bool isHit = x == stationX && bean->x >= x + hullX && distance(bean->y, PIXELS(y) + hullY) < hullReach;
        if (isHit)
            takeHit(bean);
        drawSprite(beanSprite, bean->x, bean->y);
        if (isHit || bean->x > screenWidth)
            bean->x = 0;
    }
}

/// One Z at the plane, then two around it, then all three.
static void snore(uint8_t phase)
{
    const uint8_t fromY = PIXELS(y) + mouthY;
    // The aim grows with the height difference: a plane 30 pixels below the mouth gives 150, and
    // the pair around it gets 40 and 260. The signed type lets it also point upward.
    const int16_t aim = ((int16_t)planeY - fromY) * 5;
    if (phase != 1)
        addPursuer(snooze, x + mouthX, fromY, aim);
    if (phase != 0) {
        addPursuer(snooze, x + mouthX, fromY, aim - snoreSpread);
        addPursuer(snooze, x + mouthX, fromY, aim + snoreSpread);
    }
    framesToSnore = slowestSnoreFrames - phase * framesLessPerPhase;
}

static void attack(void)
{
    // Hits 0 to 39 are phase 0, and the 40th begins phase 1.
    const uint8_t phase = flight.progress / hitsPerPhase;
    const uint16_t climb = firstClimb + phase * climbPerPhase;
    // The direction changes only at the two ends and is kept in between.
    if (PIXELS(y) >= lowestY || PIXELS(y) <= 1)
        isDescending = PIXELS(y) <= 1;
    y += isDescending ? climb : -climb;
    if (--framesToSnore == 0)
        snore(phase);
}

void moveAirship(void)
{
    if (x != stationX) {
        --x;
    } else if (blindFrames) {
        --blindFrames;
        drawSprite(glintSprite, x + 6 + bobbing(frameCount * 2) * 2, PIXELS(y) + 20);
        drawSprite(glintSprite, x + 29 - bobbing(frameCount * 2) * 2, PIXELS(y) + 20);
    } else {
        attack();
    }
    moveAndDrawBeans();
    scrollIntoPlace();
}

bool sinkAirship(void)
{
    y += sinkingSpeed;
    // Every 16 frames something bursts on the hull, puffs and glints taking turns.
    if ((frameCount & 15) == 0) {
        addBurst(frameCount & 16 ? puffSprite : glintSprite, x + randomBelow(width), PIXELS(y) + randomBelow(height));
        flinchFrames = flinchLength;
        shakeScenery();
        playEffect(&boomEffect);
    }
    scrollIntoPlace();
    return PIXELS(y) < sunkY;
}
