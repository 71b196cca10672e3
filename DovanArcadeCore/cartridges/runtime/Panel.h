// The panel at the bottom of the screen, which holds all text: scores, menus and stories.
#pragma once

#include "runtime/Hardware.h"

enum { panelColumns = 20 };

typedef enum { plain, highlighted } TextStyle;

// The font's pictures, in the places of characters that no text needs.
#define ICON_HEART "*"
#define ICON_LOST_HEART "^"
#define ICON_BOLT "$"
#define ICON_PARCEL "@"
#define ICON_STAR "%"
#define ICON_EMPTY "_"
#define ICON_POINTER ">"
#define ICON_CUP "&"
#define ICON_BAR_FULL "#"
#define ICON_BAR_HALF "["
#define ICON_BAR_EMPTY "]"

void startPanel(void);

/// Clears the panel and gives it this height.
void openPanel(uint8_t rows);

void printCharacter(uint8_t column, uint8_t row, char character, TextStyle style);
void printText(uint8_t column, uint8_t row, const char* text, TextStyle style);

/// Replaces the whole row.
void printCentered(uint8_t row, const char* text, TextStyle style);

/// With leading zeros; `value` must fit in `digits`.
void printNumber(uint8_t column, uint8_t row, uint16_t value, uint8_t digits, TextStyle style);

/// A row of `count` places, the first `filled` of which show the first of the two `icons`.
void printIcons(uint8_t column, uint8_t row, const char* icons, uint8_t filled, uint8_t count);

/// A bar `columns` wide, filled in half columns.
void printBar(uint8_t column, uint8_t row, uint8_t halves, uint8_t columns);
