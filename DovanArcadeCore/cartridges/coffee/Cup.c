/*
 * Moves and draws the player's cup. steerCup() advances it by one step: it counts the mood down,
 * eases the speed towards what the buttons ask for, moves the cup and stops it at the edges.
 * drawCup() turns the same position, speed and mood into sprites and changes none of them.
 * placeCup() sets the start, and setMood() gives a mood its time limit.
 */
#include "coffee/Cup.h"

#include "Assets.h"
#include "coffee/Tally.h"
#include "runtime/Console.h"
#include "runtime/Sound.h"
#include "runtime/Sparks.h"

enum { leftmost = 11, rightmost = screenWidth - 13 };
enum { walkingSpeed = 400, dashingSpeed = 880, wincingSpeed = 160, acceleration = 130 };
enum { delightFrames = 16, winceFrames = 40, dipFrames = 5 };

static Fixed x;
static int16_t speed;
static Mood mood;
static uint8_t moodFrames;

void placeCup(void)
{
    x = FIXED(screenWidth / 2);
    speed = 0;
    mood = smiling;
}

static int16_t topSpeed(void)
{
    if (mood == wincing)
        return wincingSpeed;
    return heldButtons & (buttonA | buttonB) ? dashingSpeed : walkingSpeed;
}

static void kickUpDust(void)
{
    // Remembered between calls, so the effect plays only as a dash begins.
    static bool wasDashing;
    const bool isDashing = speed > walkingSpeed || speed < -walkingSpeed;
    if (isDashing && !wasDashing)
        playEffect(&dashEffect);
    if (isDashing && (frameCount & 3) == 0)
        addSpark(puffSprite, PIXELS(x), counterY - 2, speed > 0 ? -6 : 6, -5, 9);
    wasDashing = isDashing;
}

void steerCup(void)
{
    if (moodFrames && --moodFrames == 0)
        mood = smiling;

    // Both directions held cancel out, and the cup slows to a stop.
    int16_t wanted = 0;
    if (heldButtons & buttonRight)
        wanted += topSpeed();
    if (heldButtons & buttonLeft)
        wanted -= topSpeed();
    // From rest to 400 the speed goes 130, 260, 390, 400; the last branch lands on the target
    // without overshooting.
    if (wanted > speed + acceleration)
        speed += acceleration;
    else if (wanted < speed - acceleration)
        speed -= acceleration;
    else
        speed = wanted;

    x += speed;
    if (PIXELS(x) < leftmost || PIXELS(x) > rightmost) {
        x = FIXED(PIXELS(x) < leftmost ? leftmost : rightmost);
        // A stopped cup also counts as not dashing, so no dust rises at the edge.
        speed = 0;
    }
    kickUpDust();
}

uint8_t cupX(void)
{
    return PIXELS(x);
}

void setMood(Mood newMood)
{
    mood = newMood;
    moodFrames = newMood == wincing ? winceFrames : delightFrames;
}

static const Sprite* feet(void)
{
    if (!speed || mood == dozing)
        return feetSprite;
    return frameCount & 4 ? leftStepSprite : rightStepSprite;
}

void drawCup(void)
{
    // Indexed by mood, so the order has to match the values of Mood.
    static const Sprite* const faces[] = {smileSprite, delightSprite, winceSprite, dozeSprite};
    static const Sprite* const fillings[dropsPerCup] = {emptyCupSprite, lowCupSprite,  lowCupSprite,  halfCupSprite,
                                                        halfCupSprite,  highCupSprite, highCupSprite, fullCupSprite};
    // The cup gives a little under what lands in it.
    const bool isDipping = mood == dozing || (mood == delighted && moodFrames > delightFrames - dipFrames);
    // For delight, the dip lasts while moodFrames goes from 16 down to 12.
    const uint8_t bodyY = isDipping ? cupY + 2 : cupY;
    const uint8_t bodyX = mood == wincing && frameCount & 2 ? cupX() + 1 : cupX();
    drawSprite(faces[mood], bodyX + 1, bodyY - 1);
    drawSprite(fillings[tally.dropsInCup], bodyX + 2, bodyY);
    drawSprite(feet(), cupX() + 1, counterY - 1);
    if (tally.rushFrames && (frameCount & 7) == 0)
        addSpark(glintSprite, cupX() - 12 + randomBelow(24), cupY, 0, -14, 16);
}
