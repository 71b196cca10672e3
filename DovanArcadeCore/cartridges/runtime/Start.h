// What Start.s offers: the next frame's description, which its interrupts put on screen, and access to video memory.
#pragma once

#include "runtime/Hardware.h"

/// A horizontal strip of the background that scrolls on its own.
typedef struct {
    uint8_t scrollX;
    uint8_t scrollY;
    uint8_t lastLine;
} Band;

enum { bandCount = 4, toTheBottom = 0xFF, objectCount = 40, colorCount = 64 };

extern Band bands[bandCount];
extern uint8_t panelTop;
extern uint8_t shadowObjects[objectCount * 4];
extern uint16_t shadowColors[colorCount];
extern volatile bool areColorsReady;

/// Returns early in the vertical blank in which the frame was put on screen.
void presentFrame(void);

/// Waits for a moment at which video memory can be written.
void writeVideo(uint16_t address, uint8_t value);

/// Runs the transfer set up in HDMA1 to HDMA4, with `transferBank` switched in for its duration.
void runTransfer(void);
extern uint8_t transferBank;
extern uint8_t transferLength; ///< In blocks of 16 bytes, less one.

void useDoubleSpeed(void);
