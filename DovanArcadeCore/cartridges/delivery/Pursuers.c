/*
 * Keeps up to seven pursuers in a fixed table and sends new ones by the stage's patrol. For each
 * frame, moveAndDrawPursuers copies an occupied slot into current, lets the steerer for its kind
 * set the speeds and pick a sprite, then moves it, tests it against the plane and copies it back.
 * Blinded ones skip their steerer and tumble down instead.
 */
#include "delivery/Pursuers.h"

#include "Assets.h"
#include "delivery/Flight.h"
#include "delivery/Plane.h"
#include "runtime/Console.h"
#include "runtime/Sound.h"
#include "runtime/Sparks.h"

#include <string.h>

enum { pursuerCount = 7, firstDispatchFrames = 200, entryX = 170, highestEntry = 24, entryRange = 56 };
enum { lurkingX = 2, goneRight = 180, goneLeft = 240, blindedPoints = 50, gravity = 10 };
enum { sheepSpeed = -300, sheepLeap = -330, framesPerLeap = 64 };
enum { droneSpeed = 130, droneClimb = 80, droneChaseFrames = 230, droneRetreat = -400 };
enum { interceptorClimb = 190, aimingFrames = 80, warningFrames = 36, interceptorSpeed = 800, snoozeSpeed = -330 };

// The kind also marks whether a slot is taken. noPursuer is 0, so clearing the table with memset
// empties it.
typedef struct {
    PursuerKind kind;
    bool isBlinded;
    uint8_t age;
    Fixed x, y;
    int16_t speedX, speedY;
} Pursuer;

static Pursuer pursuers[pursuerCount];
static uint8_t framesToDispatch, dispatched;

/// The one being moved. sdcc reaches a fixed address several times faster than a pointer's target.
static Pursuer current;

void placePursuers(void)
{
    memset(pursuers, 0, sizeof pursuers);
    framesToDispatch = firstDispatchFrames;
    dispatched = 0;
}

void addPursuer(PursuerKind kind, uint8_t x, uint8_t y, int16_t speedY)
{
    // Takes the first empty slot. With all seven taken the newcomer is dropped, and the caller
    // isn't told.
    for (Pursuer* pursuer = pursuers; pursuer != pursuers + pursuerCount; ++pursuer) {
        if (pursuer->kind != noPursuer)
            continue;
        memset(pursuer, 0, sizeof *pursuer);
        pursuer->kind = kind;
        pursuer->x = FIXED(x);
        pursuer->y = FIXED(y);
        pursuer->speedY = speedY;
        return;
    }
}

void dispatchPursuers(void)
{
    if (--framesToDispatch)
        return;
    framesToDispatch = flight.stage->framesBetweenPursuers;
    // The patrol repeats after four. When the 8-bit count wraps from 255 to 0 the order is
    // unbroken, because 256 is a multiple of 4.
    const PursuerKind kind = flight.stage->patrol[dispatched++ % patrolLength];
    // Interceptors appear at the left edge, behind the plane; the others come in from the right.
    addPursuer(kind, kind == interceptor ? lurkingX : entryX, highestEntry + randomBelow(entryRange), 0);
    if (kind == interceptor)
        playEffect(&sirenEffect);
}

void blindPursuers(void)
{
    for (Pursuer* pursuer = pursuers; pursuer != pursuers + pursuerCount; ++pursuer) {
        // Skipping those already blinded keeps a second bomb from paying for them again. Zeroed
        // speeds let the rest fall from a standstill.
        if (pursuer->kind == noPursuer || pursuer->isBlinded)
            continue;
        pursuer->isBlinded = true;
        pursuer->speedX = pursuer->speedY = 0;
        addScore(blindedPoints);
    }
}

static int16_t toward(Fixed from, uint8_t to, int16_t speed)
{
    // Stops at the same whole pixel, or the pursuer would jitter around its target.
    if (PIXELS(from) == to)
        return 0;
    return PIXELS(from) < to ? speed : -speed;
}

static int16_t towardPlaneHeight(int16_t speed)
{
    // While the plane is on the ground they hover at 92 - 8 = 84, and don't follow it down.
    return toward(current.y, isAirborne() ? planeY : lowestFlightY - 8, speed);
}

static const Sprite* steerSheep(void)
{
    // Each leap starts at -330 and gains 10 a frame, so the sheep rises for 33 frames and falls
    // for the rest of the 64.
    const uint8_t intoLeap = current.age % framesPerLeap;
    current.speedX = sheepSpeed;
    current.speedY = intoLeap ? current.speedY + gravity : sheepLeap;
    return intoLeap < framesPerLeap / 2 ? leapingSheepSprite : sheepSprite;
}

static const Sprite* steerDrone(void)
{
    const bool isChasing = current.age < droneChaseFrames;
    current.speedX = isChasing ? toward(current.x, planeX, droneSpeed) : droneRetreat;
    current.speedY = isChasing ? towardPlaneHeight(droneClimb) : 0;
    return frameCount & 4 ? droneSprite : droneTurnedSprite;
}

/// Lines up behind the plane, flashes a warning, and charges.
static const Sprite* steerInterceptor(void)
{
    // Follows the plane's height for 80 frames, holds still for 36 and charges from age 116 at
    // about 3 pixels a frame. The height is fixed once aiming ends, which gives the player time to
    // move out of line.
    const bool isAiming = current.age < aimingFrames;
    current.speedY = isAiming ? towardPlaneHeight(interceptorClimb) : 0;
    current.speedX = current.age < aimingFrames + warningFrames ? 0 : interceptorSpeed;
    return !isAiming && frameCount & 4 ? interceptorAlarmedSprite : interceptorSprite;
}

static const Sprite* steerSnooze(void)
{
    current.speedX = snoozeSpeed;
    return snoozeSprite;
}

static const Sprite* tumble(void)
{
    // Indexed by PursuerKind, as is the table of steerers below, so a new kind needs an entry in
    // both.
    static const Sprite* const sprites[] = {NULL, sheepSprite, droneSprite, interceptorSprite, puffSprite};
    current.speedY += gravity / 2;
    if (frameCount & 4)
        drawSprite(glintSprite, PIXELS(current.x) - 4 + bobbing(frameCount * 4) * 2, PIXELS(current.y) - 9);
    return sprites[current.kind];
}

static void moveAndDrawCurrent(void)
{
    static const Sprite* (*const steerers[])(void) = {NULL, steerSheep, steerDrone, steerInterceptor, steerSnooze};

    const Sprite* sprite = current.isBlinded ? tumble() : steerers[current.kind]();
    // Stays at 255, because wrapping to 0 would make a retreating drone take up the chase again.
    if (current.age != UINT8_MAX)
        ++current.age;
    current.x += current.speedX;
    current.y += current.speedY;
    const uint8_t x = PIXELS(current.x), y = PIXELS(current.y);
    // Positions wrap at 256, so 240 to 255 stand for just beyond the left or top edge and still
    // count as present. A pursuer leaving to the left goes from 0 to 255 and is gone at 239.
    const bool isGone = (x > goneRight && x < goneLeft) || (y > groundY && y < goneLeft);
    // The order matters: hitPlane costs a heart, so it is called last, for an unblinded pursuer
    // that touches. If it returns false the pursuer flies on through the plane.
    if (isGone || (!current.isBlinded && touchesPlane(x, y) && hitPlane()))
        current.kind = noPursuer;
    else
        drawSprite(sprite, x, y);
}

void moveAndDrawPursuers(void)
{
    for (Pursuer* pursuer = pursuers; pursuer != pursuers + pursuerCount; ++pursuer) {
        if (pursuer->kind == noPursuer)
            continue;
        memcpy(&current, pursuer, sizeof current);
        moveAndDrawCurrent();
        // Also carries back a kind set to noPursuer, which frees the slot.
        memcpy(pursuer, &current, sizeof current);
    }
}
