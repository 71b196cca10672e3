#include "runtime/Video.h"

#include "Assets.h"
#include "runtime/Colors.h"
#include "runtime/Console.h"
#include "runtime/Panel.h"

#include <string.h>

// Sprites fill the first 2 KB of both banks. Behind them, bank 1 holds a picture's first 256 tiles, and bank 0 the
// font and the picture's other 64.
#define SPRITE_TILES 0x8000u
#define BACKGROUND_TILES 0x8800u
#define OVERFLOW_TILES 0x9400u
#define BACKGROUND_MAP 0x9800u

enum { blockSize = 16, blocksPerFrame = 48, spriteBlocksPerBank = 128, pictureBlocksInBank1 = 256 };
enum { screenOn = 0x80, panelMapHigh = 0x40, panelOn = 0x20, tallObjects = 0x04, objectsOn = 0x02, priorityOn = 0x01 };
enum { onLineMatch = 0x40, verticalBlankInterrupt = 0x01, lineInterrupt = 0x02 };

/// Copies blocks from the front of `blocks`, a vertical blank's worth at a time, so that the music plays on.
static void transfer(Blocks* blocks, uint16_t limit, uint8_t videoBank, uint16_t destination)
{
    uint16_t remaining = blocks->count < limit ? blocks->count : limit;
    blocks->count -= remaining;
    while (remaining) {
        const uint8_t count = remaining < blocksPerFrame ? remaining : blocksPerFrame;
        HDMA1 = blocks->address >> 8;
        HDMA2 = blocks->address;
        HDMA3 = destination >> 8;
        HDMA4 = destination;
        transferBank = blocks->bank;
        transferLength = count - 1;
        holdFrame();
        VBK = videoBank;
        runTransfer();
        VBK = 0;
        blocks->address += count * blockSize;
        destination += count * blockSize;
        remaining -= count;
    }
}

static void resetBands(void)
{
    memset(bands, 0, sizeof bands);
    for (uint8_t index = 0; index != bandCount; ++index)
        bands[index].lastLine = toTheBottom;
}

void startVideo(void)
{
    static ResidentArt art;
    memcpy(&art, &residentArt, sizeof art);

    resetBands();
    LCDC = screenOn | panelMapHigh | panelOn | tallObjects | objectsOn | priorityOn;
    STAT = onLineMatch;
    IE = verticalBlankInterrupt | lineInterrupt;
    // The first interrupt is one left pending from start-up, and may come in the middle of the picture.
    presentFrame();
    transfer(&art.font, UINT16_MAX, 0, BACKGROUND_TILES);
    transfer(&art.sprites, spriteBlocksPerBank, 0, SPRITE_TILES);
    transfer(&art.sprites, spriteBlocksPerBank, 1, SPRITE_TILES);
}

void showPicture(const Picture* picture, uint8_t panelRows)
{
    static Picture remaining;
    memcpy(&remaining, picture, sizeof remaining);

    fadeOut();
    resetBands();
    nextFrame();
    transfer(&remaining.tiles, pictureBlocksInBank1, 1, BACKGROUND_TILES);
    transfer(&remaining.tiles, UINT16_MAX, 0, OVERFLOW_TILES);
    transfer(&remaining.map, UINT16_MAX, 0, BACKGROUND_MAP);
    transfer(&remaining.attributes, UINT16_MAX, 1, BACKGROUND_MAP);
    openPanel(panelRows);
    setPictureColors(picture);
    fadeIn();
}
