/*
 * Runs the title screen and the game menu behind it. Both loop a frame at a time until a button
 * names the next screen. Returning menuScreen from the menu itself makes the main loop run it
 * afresh, which restores the picture and the music after the story or the credits.
 */
#include "Assets.h"
#include "delivery/Record.h"
#include "delivery/Screens.h"
#include "delivery/Story.h"
#include "runtime/Console.h"
#include "runtime/Menu.h"
#include "runtime/Panel.h"
#include "runtime/Sound.h"
#include "runtime/Sparks.h"
#include "runtime/Video.h"

enum { flyChoice, storyChoice, soundChoice, creditsChoice, choiceCount };
enum { menuRows = 6, lastLogoLine = 51, lastPlaneLine = 119, cloudSpacing = 16 };

const char* soundLabel(void)
{
    /* Both labels have the same length, so printing one over the other leaves no stray letter. */
    return record.isMuted ? "Sound: off" : "Sound: on ";
}

static void animateTitle(void)
{
    static uint16_t drift;
    /* Moves the clouds 160 / 256 of a pixel a frame. The remainder by their spacing of 16 hides
       the repeat, and the 16-bit wrap doesn't show either, because 256 pixels are a multiple of
       16. */
    drift += 160;
    bands[0].lastLine = lastLogoLine;
    bands[1].lastLine = lastPlaneLine;
    bands[1].scrollY = -(bobbing(frameCount / 2) / 2);
    bands[2].scrollX = PIXELS(drift) % cloudSpacing;
    if ((frameCount & 15) == 0)
        addSpark(puffSprite, 26, 88 + randomBelow(8), -20, 0, 24);
    moveAndDrawSparks();
    nextFrame();
}

Screen runTitle(void)
{
    showPicture(&titlePicture, 2);
    playMusic(&themeSong);
    printText(3, 1, "Delivered", plain);
    printNumber(13, 1, record.deliveries, 4, plain);
    do {
        printCentered(0, isBlinkOn() ? "PRESS START" : "", highlighted);
        animateTitle();
    } while (!(pressedButtons & (buttonStart | buttonA)));
    playEffect(&confirmEffect);
    return menuScreen;
}

Screen runGameMenu(void)
{
    static const char* labels[choiceCount] = {"Fly", "Story", "", "Credits"};
    Menu menu = {labels, choiceCount, 1, flyChoice};

    showPicture(&islandPicture, menuRows);
    playMusic(&themeSong);
    for (;;) {
        /* Read again each time round, since the sound entry changes it without leaving the menu. */
        labels[soundChoice] = soundLabel();
        printMenu(&menu);
        drawParkedPlane();
        nextFrame();
        steerMenu(&menu);
        if (pressedButtons & buttonB) {
            playEffect(&backEffect);
            return titleScreen;
        }
        if (!(pressedButtons & (buttonA | buttonStart)))
            continue;
        playEffect(&confirmEffect);
        switch (menu.choice) {
        case flyChoice:
            /* Until a first delivery is recorded, flying begins with the story. */
            if (!record.deliveries)
                tellOpening();
            return routeScreen;
        case storyChoice: tellOpening(); return menuScreen;
        case soundChoice: toggleSound(); break;
        case creditsChoice: rollCredits(); return menuScreen;
        }
    }
}
