/*
 * Writes text as tile numbers into the map at 0x9C00, cell by cell through writeVideo().
 * startPanel() sets the attributes once; openPanel() then clears the rows in use and places the
 * panel's top edge. Rows count from that edge, and callers must keep within the panel.
 */
#include "runtime/Panel.h"

#include "runtime/Start.h"

#include <string.h>

#define PANEL_MAP 0x9C00u

enum { leftEdge = 7, panelPalette = 7, coversSprites = 0x80, firstFontTile = 128, glyphCount = 96, mostDigits = 5 };

static void fillRows(uint8_t rows, uint8_t value)
{
    for (uint16_t row = PANEL_MAP; rows; --rows, row += mapColumns) {
        for (uint8_t column = 0; column != panelColumns; ++column)
            writeVideo(row + column, value);
    }
}

void startPanel(void)
{
    WX = leftEdge;
    /* Bank 1 holds the map's attributes. Going back to bank 0 afterwards lets the printing
       functions reach the tile numbers. */
    VBK = 1;
    fillRows(screenHeight / tileSize, panelPalette | coversSprites);
    VBK = 0;
}

void openPanel(uint8_t rows)
{
    fillRows(rows, firstFontTile);
    panelTop = screenHeight - rows * tileSize;
}

void printCharacter(uint8_t column, uint8_t row, char character, TextStyle style)
{
    /* The highlighted glyphs follow the 96 plain ones. A plain 'A' is 128 + 65 - 32 = 161; a
       highlighted one is 257, which wraps to tile 1. */
    const uint8_t space = style == plain ? firstFontTile : firstFontTile + glyphCount;
    writeVideo(PANEL_MAP + (uint16_t)row * mapColumns + column, space + character - ' ');
}

void printText(uint8_t column, uint8_t row, const char* text, TextStyle style)
{
    while (*text)
        printCharacter(column++, row, *text++, style);
}

void printCentered(uint8_t row, const char* text, TextStyle style)
{
    const uint8_t margin = (uint8_t)(panelColumns - strlen(text)) / 2;
    for (uint8_t column = 0; column != panelColumns; ++column)
        printCharacter(column, row, column >= margin && *text ? *text++ : ' ', style);
}

void printNumber(uint8_t column, uint8_t row, uint16_t value, uint8_t digits, TextStyle style)
{
    static const uint16_t placeValues[mostDigits] = {1, 10, 100, 1000, 10000};
    /* Subtracts instead of dividing: 307 in three digits takes away 100 three times, 10 not once
       and 1 seven times. */
    while (digits--) {
        const uint16_t placeValue = placeValues[digits];
        char digit = '0';
        for (; value >= placeValue; value -= placeValue)
            ++digit;
        printCharacter(column++, row, digit, style);
    }
}

void printIcons(uint8_t column, uint8_t row, const char* icons, uint8_t filled, uint8_t count)
{
    for (uint8_t place = 0; place != count; ++place)
        printCharacter(column + place, row, place < filled ? icons[0] : icons[1], plain);
}

void printBar(uint8_t column, uint8_t row, uint8_t halves, uint8_t columns)
{
    /* With 5 halves, two places are full and the half piece overwrites the third. */
    printIcons(column, row, ICON_BAR_FULL ICON_BAR_EMPTY, halves / 2, columns);
    if (halves & 1)
        printText(column + halves / 2, row, ICON_BAR_HALF, plain);
}
