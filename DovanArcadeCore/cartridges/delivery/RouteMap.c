/*
 * Lets the player walk along the stops of the journey and choose the stage to fly. steer changes
 * chosenStage, which the flight reads later, and reprints the panel just when it changes.
 * drawMarkers runs every frame and eases the pilot toward the chosen stop.
 */
#include "Assets.h"
#include "delivery/Flight.h"
#include "delivery/Record.h"
#include "delivery/Screens.h"
#include "runtime/Console.h"
#include "runtime/Panel.h"
#include "runtime/Sound.h"
#include "runtime/Sprites.h"
#include "runtime/Video.h"

enum { routeRows = 4, islandX = 24, islandY = 94, hoverHeight = 12 };

static const struct {
    uint8_t x, y;
} stops[stageCount] = {{88, 92}, {136, 86}, {140, 60}, {70, 60}, {24, 60}, {38, 22}, {82, 26}, {136, 20}};

/* Static, so on a return to the map the pilot glides on from where it was last drawn. */
static uint8_t markerX = islandX, markerY = islandY;

static void describeStage(void)
{
    printCentered(0, stages[chosenStage].name, highlighted);
    printIcons(2, 1, ICON_STAR ICON_EMPTY, record.stars[chosenStage], mostStars);
    printText(8, 1, "Best", plain);
    printNumber(13, 1, record.bestScores[chosenStage], 5, plain);
}

static void drawMarkers(void)
{
    markerX = easeToward(markerX, stops[chosenStage].x);
    markerY = easeToward(markerY, stops[chosenStage].y);
    drawSprite(pilotSprite, markerX, markerY - hoverHeight + bobbing(frameCount));
    for (uint8_t stage = 0; stage != stageCount; ++stage) {
        const Sprite* marker = stage < record.stagesCleared ? heartSprite : slumberSprite;
        /* The count of cleared stages is also the index of the next one, which gets the arrow.
           Once all 8 are cleared no stop matches, and all show hearts. */
        drawSprite(stage == record.stagesCleared ? arrowSprite : marker, stops[stage].x, stops[stage].y);
    }
}

static uint8_t buttonToward(uint8_t stage)
{
    const uint8_t fromX = stops[chosenStage].x, fromY = stops[chosenStage].y;
    /* The longer distance decides. From stop 0 at (88, 92) to stop 1 at (136, 86) it is 48 across
       against 6 up, so RIGHT leads there. A tie counts as vertical. */
    if (distance(fromX, stops[stage].x) > distance(fromY, stops[stage].y))
        return stops[stage].x > fromX ? buttonRight : buttonLeft;
    return stops[stage].y > fromY ? buttonDown : buttonUp;
}

static void steer(void)
{
    /* Keeps chosenStage from passing the first uncleared stage. The boss is excluded because no
       stop follows it, and buttonToward would read past the table. */
    const bool isNextOpen = chosenStage < record.stagesCleared && chosenStage != bossStage;
    if (isNextOpen && pressedButtons & buttonToward(chosenStage + 1))
        ++chosenStage;
    else if (chosenStage > 0 && pressedButtons & buttonToward(chosenStage - 1))
        --chosenStage;
    else
        return;
    playEffect(&moveEffect);
    describeStage();
}

Screen runRouteMap(void)
{
    showPicture(&routePicture, routeRows);
    playMusic(&islandSong);
    describeStage();
    printCentered(3, "A Fly   START Menu", plain);
    /* Prints the button names again over the line above, so the columns must match where centring
       puts them. */
    printText(1, 3, "A", highlighted);
    printText(9, 3, "START", highlighted);
    do {
        steer();
        drawMarkers();
        nextFrame();
    } while (!(pressedButtons & (buttonA | buttonB | buttonStart)));
    /* A wins if several buttons are pressed together; B and Start lead back to the menu. */
    playEffect(pressedButtons & buttonA ? &confirmEffect : &backEffect);
    return pressedButtons & buttonA ? flightScreen : menuScreen;
}
