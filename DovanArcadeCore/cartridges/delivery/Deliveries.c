/*
 * Brings houses and coins in from the right as the ground moves, and lets parcels fall until they
 * reach a waiting house or the ground. Each kind lives in a small array whose isPresent flags mark
 * the slots in use. The distance travelled, not time, decides when the next house comes, and a row
 * of coins may come with it. Deliveries advance flight.progress toward the stage's goal, and
 * placeDeliveries must run before a flight to clear the slots and set the first gap.
 */
#include "delivery/Deliveries.h"

#include "Assets.h"
#include "delivery/Flight.h"
#include "delivery/Plane.h"
#include "delivery/Record.h"
#include "runtime/Console.h"
#include "runtime/Sound.h"
#include "runtime/Sparks.h"

#include <string.h>

enum { houseCount = 2, parcelCount = 3, coinCount = 3 };
/// Things come in beyond the right edge, and are dropped once their position has wrapped past the left one.
enum { entryX = 176, exitX = 240 };
// A house is gone after 192 pixels, 176 to the left edge and 16 past it. Two gaps take at least
// 220, so a slot is free again before addHouse returns to it.
enum { houseY = groundY - 8, roofY = groundY - 14, houseReach = 15, firstHouseGap = 90, shortestGap = 110 };
enum { gapRange = 80, gravity = 16, airmailHeight = 40, coinSpacing = 14, highestCoin = 16, coinRange = 64 };
enum { deliveryPoints = 100, airmailPoints = 250, coinPoints = 20 };

typedef struct {
    bool isPresent, isServed;
    uint8_t x;
} House;

typedef struct {
    bool isPresent, isAirmail;
    uint8_t x;
    Fixed y;
    uint16_t speed;
} Parcel;

typedef struct {
    bool isPresent;
    uint8_t x, y;
} Coin;

static House houses[houseCount];
static Parcel parcels[parcelCount];
static Coin coins[coinCount];
// nextHouse is not reset with the rest, which does no harm because both slots are empty then.
static uint8_t pixelsToNextHouse, nextHouse;
static Fixed travelled;

void placeDeliveries(void)
{
    memset(houses, 0, sizeof houses);
    memset(parcels, 0, sizeof parcels);
    memset(coins, 0, sizeof coins);
    pixelsToNextHouse = firstHouseGap;
    travelled = 0;
}

void dropParcel(void)
{
    if (!flight.parcels) {
        playEffect(&emptyEffect);
        return;
    }
    // With all three slots falling, the loop ends without using up a parcel.
    for (Parcel* parcel = parcels; parcel != parcels + parcelCount; ++parcel) {
        if (parcel->isPresent)
            continue;
        parcel->isPresent = true;
        // Settled at release: the plane must be above y 40 at that moment.
        parcel->isAirmail = planeY < airmailHeight;
        parcel->x = planeX;
        parcel->y = FIXED(planeY + 6);
        parcel->speed = 0;
        --flight.parcels;
        playEffect(&releaseEffect);
        return;
    }
}

static void addCoins(void)
{
    // The last coin trails the first by 28 pixels. While it is still present the new house comes
    // without coins.
    if (coins[coinCount - 1].isPresent)
        return;
    const uint8_t y = highestCoin + randomBelow(coinRange);
    for (uint8_t index = 0; index != coinCount; ++index) {
        coins[index].isPresent = true;
        // The coins enter at 176, 190 and 204, all below exitX, which they must reach only after
        // wrapping past zero.
        coins[index].x = entryX + index * coinSpacing;
        coins[index].y = y;
    }
}

static void addHouse(void)
{
    House* house = houses + nextHouse;
    nextHouse = (uint8_t)(nextHouse + 1) % houseCount;
    house->isPresent = true;
    house->isServed = false;
    house->x = entryX;
    pixelsToNextHouse = shortestGap + randomBelow(gapRange);
    addCoins();
}

// Serves the first waiting house within 15 pixels of the parcel. A served house no longer counts,
// so a second parcel above it falls on to the ground.
static bool deliver(const Parcel* parcel)
{
    for (House* house = houses; house != houses + houseCount; ++house) {
        if (!house->isPresent || house->isServed || distance(house->x, parcel->x) > houseReach)
            continue;
        house->isServed = true;
        if (flight.progress < flight.stage->goal)
            ++flight.progress;
        addScore(parcel->isAirmail ? airmailPoints : deliveryPoints);
        recordDelivery();
        addBurst(glintSprite, house->x, roofY);
        addSpark(parcel->isAirmail ? airmailSprite : thanksSprite, house->x, roofY - 12, -4, -8, 36);
        playEffect(&deliveredEffect);
        if (parcel->isAirmail)
            showNotice("Airmail bonus!");
        return true;
    }
    return false;
}

static void moveAndDrawParcels(void)
{
    for (Parcel* parcel = parcels; parcel != parcels + parcelCount; ++parcel) {
        if (!parcel->isPresent)
            continue;
        // Speed builds up by 16 a frame, so the fall gets steadily faster. The parcel keeps the x
        // it was released at while the houses slide beneath it.
        parcel->speed += gravity;
        parcel->y += parcel->speed;
        const uint8_t y = PIXELS(parcel->y);
        // Tried on each frame from the roof down, so a house that arrives during the last 14
        // pixels still gets its parcel. It comes before the ground test, so a fast parcel that
        // passes both in one frame can still be delivered.
        if (y >= roofY && deliver(parcel)) {
            parcel->isPresent = false;
        } else if (y >= groundY) {
            parcel->isPresent = false;
            addSpark(parcelSprite, parcel->x, groundY, -16, 0, 20);
            addSpark(puffSprite, parcel->x, groundY - 2, -16, -8, 12);
            playEffect(&thudEffect);
        } else {
            drawSprite(parcelSprite, parcel->x, y);
        }
    }
}

static void moveAndDrawHouses(uint8_t step)
{
    const uint8_t markerY = roofY - 12 + bobbing(frameCount * 2);
    for (House* house = houses; house != houses + houseCount; ++house) {
        if (!house->isPresent)
            continue;
        house->x -= step;
        // An exact match is enough because x moves by at most one pixel and cannot skip exitX.
        house->isPresent = house->x != exitX;
        drawSprite(house->isServed ? happyHouseSprite : waitingHouseSprite, house->x, houseY);
        drawSprite(house->isServed ? heartSprite : arrowSprite, house->x, markerY);
    }
}

static void moveAndDrawCoins(uint8_t step)
{
    for (Coin* coin = coins; coin != coins + coinCount; ++coin) {
        if (!coin->isPresent)
            continue;
        coin->x -= step;
        coin->isPresent = coin->x != exitX;
        if (touchesPlane(coin->x, coin->y)) {
            coin->isPresent = false;
            addScore(coinPoints);
            addSpark(glintSprite, coin->x, coin->y, 0, -12, 10);
            playEffect(&coinEffect);
        }
        // Shows the thin side for 4 of every 16 pixels, so the coin seems to spin as it moves.
        drawSprite((coin->x & 12) == 0 ? thinCoinSprite : coinSprite, coin->x, coin->y);
    }
}

void moveAndDrawDeliveries(void)
{
    // The ground never moves more than a pixel a frame.
    const uint8_t before = PIXELS(travelled);
    travelled += flight.groundSpeed;
    // Fractions gather in travelled, so slow ground gives a step of 0 on some frames and 1 on
    // others. The byte arithmetic survives a wrap: from 255 to 0 the step is still 1.
    const uint8_t step = PIXELS(travelled) - before;
    // The gap is counted in pixels moved, so standing ground brings no houses.
    if (step && --pixelsToNextHouse == 0)
        addHouse();
    // Parcels go first, so a house served in this frame is already drawn happy.
    moveAndDrawParcels();
    moveAndDrawHouses(step);
    moveAndDrawCoins(step);
}
