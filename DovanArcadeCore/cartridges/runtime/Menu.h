// A list of choices in the panel, steered with Up and Down.
#pragma once

#include "runtime/Hardware.h"

typedef struct {
    const char* const* labels;
    uint8_t count;
    uint8_t firstRow;
    uint8_t choice;
} Menu;

void printMenu(const Menu* menu);

/// Follows this frame's buttons. True when the choice has moved.
bool steerMenu(Menu* menu);
