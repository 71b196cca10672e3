/*
 * Lets treats fall through a fixed set of slots and settles each one at the cup or at the counter.
 * The kind marks a slot as taken and also picks its sprite and its catcher. Catchers change the
 * shared tally, and a rise in cupsServed makes later treats fall faster through level().
 */
#include "coffee/Treats.h"

#include "Assets.h"
#include "coffee/Cup.h"
#include "coffee/Tally.h"
#include "runtime/Colors.h"
#include "runtime/Console.h"
#include "runtime/Sound.h"
#include "runtime/Sparks.h"

#include <string.h>

// A treat can be caught from y 90 to 99. Below that it falls on past the cup until it meets the
// counter at 108.
enum { treatCount = 6, rimY = cupY - 11, lastChanceY = cupY - 2, reach = 13, snoozeReach = 10 };
enum { firstSpeed = 210, speedPerLevel = 26 };
enum { dropPoints = 5, beanPoints = 25, cupPoints = 50 };
enum { dropEnergy = 7, beanEnergy = 20, spillEnergy = 10, snoozeEnergy = 40, rushLength = 6 * framesPerSecond };

typedef struct {
    TreatKind kind;
    uint8_t x;
    Fixed y;
} Treat;

static Treat treats[treatCount];

void clearTreats(void)
{
    // Zero is noTreat, so this frees every slot.
    memset(treats, 0, sizeof treats);
}

// With all six slots taken the treat is silently left out.
void releaseTreat(TreatKind kind, uint8_t x, uint8_t y)
{
    for (Treat* treat = treats; treat != treats + treatCount; ++treat) {
        if (treat->kind == noTreat) {
            treat->kind = kind;
            treat->x = x;
            treat->y = FIXED(y);
            return;
        }
    }
}

static void announce(const Sprite* words)
{
    addSpark(words, cupX(), rimY - 8, 0, -7, 40);
}

static void serveCup(void)
{
    // The next cup starts empty, which also keeps the index into the scale below eight.
    tally.dropsInCup = 0;
    ++tally.cupsServed;
    addPoints(cupPoints);
    addBurst(glintSprite, cupX(), rimY);
    announce(fullSprite);
    playEffect(&serveEffect);
}

static void catchDrop(void)
{
    // Each drop rings a note higher, up the scale to the full cup.
    static const uint8_t scale[dropsPerCup] = {0, 2, 4, 5, 7, 9, 11, 12};
    // Read before the count goes up, so the index runs from 0 to 7.
    playRaisedEffect(&sipEffect, scale[tally.dropsInCup]);
    addSpark(dropletSprite, cupX() - 4, rimY, -9, -12, 9);
    addSpark(dropletSprite, cupX() + 4, rimY, 9, -12, 9);
    addPoints(dropPoints);
    gainEnergy(dropEnergy);
    // Stops at 255, since wrapping to zero would throw away the multiple.
    if (tally.streak != UINT8_MAX)
        ++tally.streak;
    if (++tally.dropsInCup == dropsPerCup)
        serveCup();
}

static void catchBean(void)
{
    addPoints(beanPoints);
    gainEnergy(beanEnergy);
    announce(beanBonusSprite);
    playEffect(&beanEffect);
}

static void catchBolt(void)
{
    tally.rushFrames = rushLength;
    gainEnergy(fullEnergy / 2);
    announce(rushSprite);
    flashScreen(4);
    playEffect(&boltEffect);
}

static void catchSnooze(void)
{
    addBurst(snoreSprite, cupX(), rimY);
    // During a rush a snooze pays like a bean and leaves the streak alone.
    if (tally.rushFrames) {
        catchBean();
        return;
    }
    tally.streak = 0;
    loseEnergy(snoozeEnergy);
    setMood(wincing);
    playEffect(&snoozeEffect);
}

static void spill(uint8_t x)
{
    addBurst(dropletSprite, x, counterY - 2);
    // A spill ends the streak even in a rush, when loseEnergy takes nothing.
    tally.streak = 0;
    loseEnergy(spillEnergy);
    playEffect(&splashEffect);
}

void moveAndDrawTreats(void)
{
    static const Sprite* const sprites[] = {NULL, dropSprite, beanSprite, boltSprite, snoozeSprite};
    static void (*const catchers[])(void) = {NULL, catchDrop, catchBean, catchBolt, catchSnooze};

    const uint16_t speed = firstSpeed + level() * speedPerLevel;
    for (Treat* treat = treats; treat != treats + treatCount; ++treat) {
        const TreatKind kind = treat->kind;
        if (kind == noTreat)
            continue;
        treat->y += speed;
        const uint8_t y = PIXELS(treat->y);
        // A snooze sways around the column it was released in. The swayed position is used for
        // both drawing and catching, so the cup meets it where it is seen.
        const uint8_t x = kind == snoozeTreat ? treat->x + bobbing(y * 2) - 2 : treat->x;
        if (y >= rimY && y <= lastChanceY && distance(x, cupX()) <= (kind == snoozeTreat ? snoozeReach : reach)) {
            treat->kind = noTreat;
            // Comes before the catcher, so that catchSnooze can replace the mood with a wince.
            setMood(delighted);
            catchers[kind]();
        } else if (y >= counterY - 4) {
            treat->kind = noTreat;
            // Only a missed drop is punished; other kinds end in a puff.
            if (kind == dropTreat)
                spill(x);
            else
                addSpark(puffSprite, x, y, 0, -4, 10);
        } else {
            drawSprite(sprites[kind], x, y);
        }
    }
}
