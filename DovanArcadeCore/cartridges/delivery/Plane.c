/*
 * Moves the plane in 256ths of a pixel and publishes whole pixels in planeX and planeY, which the
 * tests here and other files read. Height and the DOWN button decide whether steerPlane flies or
 * calls land, which brakes, sinks and then refills. Those tests see the position published last,
 * so whatever moves the plane ends with publishPosition. hitPlane starts a shield that steerPlane
 * counts down and drawPlane makes visible.
 */
#include "delivery/Plane.h"

#include "Assets.h"
#include "delivery/Flight.h"
#include "delivery/Scenery.h"
#include "runtime/Console.h"
#include "runtime/Sound.h"
#include "runtime/Sparks.h"

enum { startX = 40, startY = 52, leftmost = 30, rightmost = 140, rightmostAgainstBoss = 62, highest = 14 };
enum { landedY = groundY - 4, outOfSightX = 190, reachX = 15, reachY = 10 };
enum { topSpeed = 384, acceleration = 48, landingSpeed = 200, cruisingSpeed = 256, braking = 8 };
enum { framesPerRefill = 12, shieldLength = 110, dizzyLength = 40 };

uint8_t planeX, planeY;

static Fixed x, y;
static int16_t speedX, speedY;
static uint8_t shieldFrames, framesOnGround;

static void publishPosition(void)
{
    planeX = PIXELS(x);
    planeY = PIXELS(y);
}

void placePlane(void)
{
    x = FIXED(startX);
    y = FIXED(startY);
    speedX = speedY = 0;
    shieldFrames = 0;
    flight.groundSpeed = cruisingSpeed;
    publishPosition();
}

static int16_t steered(int16_t speed, uint8_t back, uint8_t forward)
{
    /* Back wins when both buttons are held. The speed changes by 48 a frame, so rest to top speed
       takes 384 / 48 = 8 frames. The top speed must stay a multiple of the step, or the speed
       would swing around its target without settling. */
    const int16_t wanted = heldButtons & back ? -topSpeed : heldButtons & forward ? topSpeed : 0;
    if (wanted > speed)
        return speed + acceleration;
    return wanted < speed ? speed - acceleration : speed;
}

static Fixed clamped(Fixed position, uint8_t lowest, uint8_t limit)
{
    if (PIXELS(position) < lowest)
        return FIXED(lowest);
    return PIXELS(position) > limit ? FIXED(limit) : position;
}

static void refill(void)
{
    /* Twelve frames on the ground load one thing, parcels before bombs. Filling up from nothing
       takes (5 + 2) * 12 = 84 frames, and the effect's pitch argument rises with each item. */
    if (++framesOnGround != framesPerRefill)
        return;
    framesOnGround = 0;
    if (flight.parcels < mostParcels)
        playRaisedEffect(&refillEffect, 2 * flight.parcels++);
    else if (flight.bombs < mostBombs)
        playRaisedEffect(&refillEffect, 11 + flight.bombs++);
    else
        showNotice("All loaded!");
}

static void land(void)
{
    /* The speed is unsigned, so it must be a multiple of the braking to stop exactly at 0. From
       256 that takes 32 frames. */
    if (flight.groundSpeed)
        flight.groundSpeed -= braking;
    if (planeY >= landedY) {
        refill();
        return;
    }
    y += landingSpeed;
    /* Comes true once per landing: the next frame sees the published planeY at landedY and refills
       instead. */
    if (PIXELS(y) >= landedY) {
        addBurst(puffSprite, planeX + 4, groundY + 2);
        playEffect(&thudEffect);
    }
}

void steerPlane(void)
{
    if (shieldFrames)
        --shieldFrames;
    /* Without DOWN, a plane below the flying range rises 384 / 256 = 1.5 pixels a frame until it
       is airborne again; clamping it there would make it jump up at once. */
    if (planeY >= lowestFlightY && heldButtons & buttonDown) {
        speedX = speedY = 0;
        land();
    } else {
        if (flight.groundSpeed < cruisingSpeed)
            flight.groundSpeed += braking;
        speedX = steered(speedX, buttonLeft, buttonRight);
        speedY = steered(speedY, buttonUp, buttonDown);
        x = clamped(x + speedX, leftmost, flight.isAgainstBoss ? rightmostAgainstBoss : rightmost);
        y = isAirborne() ? clamped(y + speedY, highest, lowestFlightY) : y - topSpeed;
    }
    publishPosition();
}

bool isAirborne(void)
{
    return planeY <= lowestFlightY;
}

bool touchesPlane(uint8_t otherX, uint8_t otherY)
{
    return distance(otherY, planeY - 1) < reachY && distance(otherX, planeX) < reachX;
}

bool hitPlane(void)
{
    /* On the ground the plane can't be hit, and while shielded it can't lose a second heart to the
       same encounter. */
    if (shieldFrames || !isAirborne())
        return false;
    shieldFrames = shieldLength;
    --flight.hearts;
    /* Stops at 3, beyond which the stars no longer change. */
    if (flight.hitsTaken < mostStars)
        ++flight.hitsTaken;
    shakeScenery();
    addBurst(snoozeSprite, planeX, planeY);
    playEffect(&hitEffect);
    return true;
}

void flyAway(void)
{
    shieldFrames = 0;
    /* A plane that was flying left first loses that speed, 12 a frame, and stays in place until it
       is positive. Movement ends at x = 190, before the position could wrap round to the left
       edge. */
    speedX += acceleration / 4;
    if (planeX < outOfSightX)
        x += speedX > 0 ? speedX : 0;
    publishPosition();
}

void spinDown(void)
{
    /* Renewed each frame, which keeps the pilot dizzy and further hits away. */
    shieldFrames = shieldLength;
    if ((frameCount & 7) == 0)
        addSpark(puffSprite, planeX - 4, planeY - 8, -6, -8, 30);
    land();
    /* land may have counted a frame on the ground; clearing it keeps the wreck from refilling. */
    framesOnGround = 0;
    publishPosition();
}

void drawPlaneAt(uint8_t atX, uint8_t atY, bool isDizzy)
{
    drawSprite(frameCount & 2 ? planeSprite : planeTurnedSprite, atX, atY);
    drawSprite(isDizzy ? dizzyPilotSprite : pilotSprite, atX + 3, atY - 9);
}

void drawPlane(void)
{
    /* After a hit the pilot is dizzy while more than 110 - 40 = 70 shield frames remain. After
       that the plane blinks, four frames shown and four hidden, until the shield ends. */
    const bool isDizzy = shieldFrames > shieldLength - dizzyLength;
    if (shieldFrames && !isDizzy && frameCount & 4)
        return;
    drawPlaneAt(planeX, isAirborne() ? planeY - 1 + bobbing(frameCount) / 2 : planeY, isDizzy);
}
