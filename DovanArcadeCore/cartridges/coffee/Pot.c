/*
 * Each frame the pot eases toward a target, and when its countdown ends it releases a treat at its
 * spout and picks the next target. Pace, hop length and the share of snoozes follow level().
 * placePot sets the countdown, so it has to run before the pot moves.
 */
#include "coffee/Pot.h"

#include "Assets.h"
#include "coffee/Tally.h"
#include "coffee/Treats.h"
#include "runtime/Console.h"
#include "runtime/Sprites.h"

enum { potY = 18, spoutY = 30, leftmost = 14, rightmost = screenWidth - 14 };
enum { firstPourFrames = 80, slowestPourFrames = 46, framesLessPerLevel = 2, recoilFrames = 5 };
/// From about the fifth cup on, the longest hops can only be followed at a dash.
enum { shortestHop = 14, firstHopRange = 36, hopRangePerLevel = 4 };
enum { poursPerBolt = 29, beanChance = 10, firstSnoozeChance = 16, snoozeChancePerLevel = 2 };

static uint8_t x, targetX, framesToPour, recoil, poursSinceBolt;
static TreatKind lastKind;

void placePot(void)
{
    x = targetX = screenWidth / 2;
    framesToPour = firstPourFrames;
    lastKind = noTreat;
    // placePot also runs between shifts, where the count toward the next bolt must carry on.
    if (!tally.cupsServed)
        poursSinceBolt = 0;
}

static TreatKind chooseTreat(void)
{
    if (++poursSinceBolt == poursPerBolt) {
        poursSinceBolt = 0;
        return boltTreat;
    }
    // A bean or snooze is thus followed by a drop, unless a bolt is due.
    if (lastKind != dropTreat)
        return dropTreat;
    const uint8_t roll = randomBelow(100);
    if (roll < beanChance)
        return beanTreat;
    const uint8_t snoozeChance = firstSnoozeChance + level() * snoozeChancePerLevel;
    // At level 5 the snooze chance is 26, so rolls 10 to 35 give a snooze. Level 0 has none.
    return level() && roll < beanChance + snoozeChance ? snoozeTreat : dropTreat;
}

static void chooseTarget(void)
{
    const uint8_t hop = shortestHop + randomBelow(firstHopRange + level() * hopRangePerLevel);
    const uint8_t roomLeft = x - leftmost, roomRight = rightmost - x;
    // Chance decides only if the hop fits on both sides; otherwise the roomier side wins, and the
    // hop is cut at the edge.
    const bool goesLeft = roomLeft >= hop && roomRight >= hop ? randomBelow(2) : roomLeft > roomRight;
    if (goesLeft)
        targetX = hop < roomLeft ? x - hop : leftmost;
    else
        targetX = hop < roomRight ? x + hop : rightmost;
}

static void pour(void)
{
    lastKind = chooseTreat();
    releaseTreat(lastKind, x, spoutY);
    recoil = recoilFrames;
    // From 46 frames at level 0 down to 22 at level 12.
    framesToPour = slowestPourFrames - level() * framesLessPerLevel;
    chooseTarget();
}

void moveAndDrawPot(void)
{
    if (recoil)
        --recoil;
    else
        x = easeToward(x, targetX);
    if (--framesToPour == 0)
        pour();
    drawSprite(potSprite, x, potY - recoil / 2);
}
