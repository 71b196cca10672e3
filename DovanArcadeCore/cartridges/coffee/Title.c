/*
 * Shows the title with the best score until A or Start is pressed, then returns the screen that
 * the button stands for. Fixed text is printed once, while the loop redraws the sprites and the
 * blinking word each frame.
 */
#include "Assets.h"
#include "coffee/Record.h"
#include "coffee/Screens.h"
#include "runtime/Console.h"
#include "runtime/Panel.h"
#include "runtime/Sound.h"
#include "runtime/Sprites.h"
#include "runtime/Video.h"

enum { blinkFrames = 8 };

static void drawSprites(void)
{
    drawSprite(frameCount < blinkFrames ? blinkSprite : faceSprite, 79, 93);
    /* The different offsets keep the floating sprites from bobbing in step. */
    drawSprite(boltSprite, 24, 62 + bobbing(frameCount));
    drawSprite(dropSprite, 40, 92 + bobbing(frameCount + 20));
    drawSprite(beanSprite, 140, 90 + bobbing(frameCount + 40));
    drawSprite(dropSprite, 124, 64 + bobbing(frameCount + 10));
}

Screen runTitle(void)
{
    showPicture(&titlePicture, 3);
    playMusic(&cafeSong);
    printText(1, 1, "A", highlighted);
    printText(7, 1, "Companion", plain);
    printText(1, 2, "BEST", highlighted);
    printNumber(7, 2, record.highScore, 5, plain);
    printText(7, 0, "Play", plain);
    do {
        printText(1, 0, "START", isBlinkOn() ? highlighted : plain);
        drawSprites();
        nextFrame();
    } while (!(pressedButtons & (buttonA | buttonStart)));
    playEffect(&confirmEffect);
    /* Start wins when both buttons are pressed together. */
    return pressedButtons & buttonStart ? roundScreen : demoScreen;
}
