// Start-up, the beat of frames, the buttons and chance: what every screen of a game is built on.
#pragma once

#include "runtime/Hardware.h"

enum {
    buttonRight = 0x01,
    buttonLeft = 0x02,
    buttonUp = 0x04,
    buttonDown = 0x08,
    buttonA = 0x10,
    buttonB = 0x20,
    buttonSelect = 0x40,
    buttonStart = 0x80,
};

extern uint8_t heldButtons;
extern uint8_t pressedButtons; ///< Those that went down in this frame.
extern uint8_t frameCount;

/// `onSelect` answers the Select button on every screen, also in the middle of a fade.
void startConsole(void (*onSelect)(void));

/// Shows the sprites drawn since the last call, plays the sound on, and reads the buttons.
void nextFrame(void);

/// Like nextFrame(), but the last frame's sprites stay where they are.
void holdFrame(void);
void holdFrames(uint8_t count);

/// On for about half a second, then off for a shorter while.
bool isBlinkOn(void);

/// A slow swing between 0 and 4, for things that float.
uint8_t bobbing(uint8_t phase);

uint8_t randomBelow(uint8_t limit);

/// Between two coordinates, the short way round.
uint8_t distance(uint8_t first, uint8_t second);

/// One frame of a move that slows down as it arrives.
uint8_t easeToward(uint8_t from, uint8_t to);
