/*
 * Starts the console, loads the record and then runs screens forever, each returning the one to
 * run next.
 */
#include "delivery/Record.h"
#include "delivery/Screens.h"
#include "runtime/Console.h"

uint8_t chosenStage;

void main(void)
{
    /* Indexed by Screen, so the order must match that enum. */
    static Screen (*const screens[])(void) = {runTitle, runGameMenu, runRouteMap, runFlight};

    startConsole(toggleSound);
    loadProgress();
    /* With all 8 stages cleared the count is no valid stage, so the boss is chosen. */
    chosenStage = record.stagesCleared < stageCount ? record.stagesCleared : bossStage;
    for (Screen screen = titleScreen;;)
        screen = screens[screen]();
}
