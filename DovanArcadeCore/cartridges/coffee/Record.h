// What the cartridge remembers while it is switched off.
#pragma once

#include "runtime/Hardware.h"

typedef struct {
    uint16_t highScore;
    uint8_t palette;
} Record;

extern Record record;
