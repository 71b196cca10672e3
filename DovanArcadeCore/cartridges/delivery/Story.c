/*
 * Tells the story as pages of a picture with typed text, and plays the take-off and the credits.
 * The tell functions start their music and hand a list of pages to tell, which shows each picture,
 * lets typeText print the words and waits for a button. Both draw their frames through showFrame,
 * because the sprites have to be drawn anew each frame.
 */
#include "delivery/Story.h"

#include "Assets.h"
#include "delivery/Plane.h"
#include "runtime/Console.h"
#include "runtime/Credits.h"
#include "runtime/Panel.h"
#include "runtime/Sound.h"
#include "runtime/Sparks.h"
#include "runtime/Video.h"

#include <stddef.h>

// A face at column 0 means none, so 0 can't serve as a real position. Text starts in row 1, and
// the last row holds the pointer, which leaves four lines for a page.
enum { storyRows = 6, firstTextRow = 1, textColumn = 1, noFace = 0, faceY = 61, blinkFrames = 8 };
enum { pierX = 104, pierY = 64, liftOffX = 124, outOfSightX = 184, takeOffThrust = 5 };

typedef struct {
    const Picture* picture;
    uint8_t faceX; ///< Where Demi's face goes, if she is in the picture.
    const char* text;
} Page;

// Lines are broken by hand, since typeText doesn't wrap them.
static const Page opening[] = {
    {&islandPicture, noFace, "On a very small\nisland, Demi made\na very little app."},
    {&workshopPicture, 76, "It keeps computers\nawake! She wrapped\nevery copy up and\ntied it in string."},
    {&bureauPicture, noFace, "But the Bureau of\nBedtime wants the\nwhole wide world\nasleep by eight."},
    {&bureauPicture, noFace, "Inspector Yawn:\nNo deliveries\nafter lights out.\nSend in the sheep!"},
};
static const Page showdown[] = {
    {&bureauPicture, noFace, "Seven regions, all\nwide awake? That\nis quite enough,\nlittle cup!"},
    {&bureauPicture, noFace, "Launch the\nBig Snooze!"},
};
static const Page ending[] = {
    {&dawnPicture, noFace, "The Big Snooze\nsank into the\nclouds and slept\nlike a baby."},
    {&friendsPicture, 36, "One package was\nleft. The label\nread: For\nInspector Yawn."},
    {&friendsPicture, 36, "My computer always\ndozes off during\nmy reports! Thank\nyou, little cup."},
    {&islandPicture, noFace, "Then Demi flew\nhome, and had a\nwell-earned nap.\n     THE END"},
};

void drawParkedPlane(void)
{
    drawPlaneAt(pierX, pierY, false);
}

static void showFrame(const Page* page)
{
    // The eyes close for the first eight counts whenever frameCount starts again from 0.
    if (page->faceX != noFace)
        drawSprite(frameCount < blinkFrames ? blinkSprite : faceSprite, page->faceX, faceY);
    if (page->picture == &islandPicture)
        drawParkedPlane();
    nextFrame();
}

/// Types a letter a frame, or all that are left once A is pressed. False when the story is skipped.
static bool typeText(const Page* page)
{
    bool isHurried = false;
    uint8_t column = textColumn, row = firstTextRow;
    for (const char* letter = page->text; *letter; ++letter) {
        if (*letter == '\n') {
            column = textColumn;
            ++row;
            continue;
        }
        printCharacter(column++, row, *letter, plain);
        // Once hurried, the remaining letters skip the frame, the sound and the buttons, so they
        // appear together.
        if (isHurried)
            continue;
        if ((frameCount & 3) == 0)
            playEffect(&letterEffect);
        showFrame(page);
        if (pressedButtons & buttonStart)
            return false;
        isHurried = (pressedButtons & buttonA) != 0;
    }
    return true;
}

static void tell(const Page* pages, uint8_t count)
{
    for (const Picture* shown = NULL; count; --count, ++pages) {
        // Consecutive pages with the same picture just get a fresh panel. The first page always
        // loads its picture, since shown starts as NULL.
        if (pages->picture == shown)
            openPanel(storyRows);
        else
            showPicture(shown = pages->picture, storyRows);
        if (!typeText(pages))
            return;
        // Shows a frame before testing the buttons, so the press of A that hurried the text
        // doesn't turn the page as well.
        do {
            printText(panelColumns - 2, storyRows - 1, isBlinkOn() ? ICON_POINTER : " ", plain);
            showFrame(pages);
        } while (!(pressedButtons & (buttonA | buttonStart)));
        if (pressedButtons & buttonStart)
            return;
    }
}

void tellOpening(void)
{
    playMusic(&islandSong);
    tell(opening, COUNT_OF(opening));
}

void showTakeOff(void)
{
    showPicture(&islandPicture, storyRows);
    clearSparks();
    printCentered(2, "Chocks away!", highlighted);
    // Uses its own position and leaves planeX and planeY alone; placePlane sets those when the
    // flight begins.
    Fixed x = FIXED(pierX), y = FIXED(pierY);
    // The speed grows by 5 a frame, so the run from x = 104 past the edge at 184 takes 92 frames
    // unless A or Start cuts it short. Beyond x = 124 the plane also climbs, at half its forward
    // speed.
    for (uint16_t speed = 0; PIXELS(x) < outOfSightX; speed += takeOffThrust) {
        x += speed;
        if (PIXELS(x) > liftOffX)
            y -= speed / 2;
        if ((frameCount & 7) == 0)
            addSpark(puffSprite, PIXELS(x) - 16, PIXELS(y) + 2, -8, -2, 24);
        drawPlaneAt(PIXELS(x), PIXELS(y), false);
        moveAndDrawSparks();
        nextFrame();
        if (pressedButtons & (buttonA | buttonStart))
            return;
    }
}

void tellShowdown(void)
{
    playMusic(&bureauSong);
    tell(showdown, COUNT_OF(showdown));
}

void tellEnding(void)
{
    playMusic(&islandSong);
    tell(ending, COUNT_OF(ending));
}

void rollCredits(void)
{
    playMusic(&themeSong);
    showCredits(&dawnPicture, "Inspector Yawn");
}
