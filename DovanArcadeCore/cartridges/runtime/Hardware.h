// The console's registers, under their customary names, and the size of its screen.
#pragma once

#include <stdbool.h>
#include <stdint.h>

// Volatile makes the compiler carry out every access, which readKeys() needs when it reads JOYP
// three times in a row.
#define REGISTER(address) (*(volatile uint8_t*)(address))
// For true arrays only, as a pointer would give its own size; the cast limits the count to 255.
#define COUNT_OF(array) ((uint8_t)(sizeof(array) / sizeof((array)[0])))

#define RAMG REGISTER(0x0000)
#define JOYP REGISTER(0xFF00)
#define NR30 REGISTER(0xFF1A)
#define NR50 REGISTER(0xFF24)
#define NR51 REGISTER(0xFF25)
#define NR52 REGISTER(0xFF26)
#define LCDC REGISTER(0xFF40)
#define STAT REGISTER(0xFF41)
#define WX REGISTER(0xFF4B)
#define VBK REGISTER(0xFF4F)
#define HDMA1 REGISTER(0xFF51)
#define HDMA2 REGISTER(0xFF52)
#define HDMA3 REGISTER(0xFF53)
#define HDMA4 REGISTER(0xFF54)
#define IE REGISTER(0xFFFF)

enum { screenWidth = 160, screenHeight = 144, tileSize = 8, mapColumns = 32, framesPerSecond = 60 };
