/*
 * Loads the saved record, applies its palette and then runs one screen after another for as long
 * as the console is on. The Screen that a function returns is the index of the next one to call.
 * The record has to be loaded first, since the palette comes from it.
 */
#include "Assets.h"
#include "coffee/Record.h"
#include "coffee/Screens.h"
#include "runtime/Battery.h"
#include "runtime/Colors.h"
#include "runtime/Console.h"

#include <stddef.h>

/* Packs three values of 0 to 31 into five bits each, red lowest: RGB(31, 30, 26) is 31 + 960 +
   26624 = 27615. */
#define RGB(red, green, blue) ((red) | (green) << 5 | (blue) << 10)

static const uint16_t mocha[tintShades] = {RGB(4, 2, 2),    RGB(8, 4, 3),    RGB(13, 7, 5),   RGB(18, 11, 7),
                                           RGB(22, 15, 10), RGB(26, 20, 14), RGB(29, 25, 19), RGB(31, 30, 26)};
static const uint16_t matcha[tintShades] = {RGB(1, 4, 3),    RGB(3, 8, 5),    RGB(6, 12, 7),   RGB(10, 16, 8),
                                            RGB(14, 20, 10), RGB(19, 24, 12), RGB(24, 28, 16), RGB(29, 31, 23)};
static const uint16_t berry[tintShades] = {RGB(3, 1, 7),    RGB(8, 3, 12),   RGB(14, 5, 16),  RGB(20, 8, 18),
                                           RGB(26, 12, 19), RGB(29, 18, 21), RGB(31, 24, 24), RGB(31, 30, 28)};
static const uint16_t* const palettes[] = {NULL, mocha, matcha, berry};

Record record;

static void usePalette(uint8_t palette)
{
    /* The remainder wraps 4 back to 0 and also brings any loaded value within the table. */
    record.palette = palette % COUNT_OF(palettes);
    setTint(palettes[record.palette]);
}

static void changePalette(void)
{
    usePalette(record.palette + 1);
    saveRecord(&record, sizeof record);
}

void main(void)
{
    /* In the order of the Screen values, which index it. */
    static Screen (*const screens[])(void) = {runTitle, runDemo, runRound};

    loadRecord(&record, sizeof record);
    usePalette(record.palette);
    startConsole(changePalette);
    for (Screen screen = titleScreen;;)
        screen = screens[screen]();
}
