// The forms that tools/make-assets gives to art and music.
#pragma once

#include "runtime/Hardware.h"

enum { pictureColorCount = 28, residentColorCount = 36, voiceCount = 4 };

/// A run of 16-byte blocks in a switched bank.
typedef struct {
    uint8_t bank;
    uint16_t address;
    uint16_t count;
} Blocks;

typedef struct {
    Blocks tiles;
    Blocks map;
    Blocks attributes;
    uint16_t colors[pictureColorCount];
} Picture;

/// What stays in video memory from start-up on. The colors are the panel's palette, then the eight of the sprites.
typedef struct {
    Blocks font;
    Blocks sprites;
    uint16_t colors[residentColorCount];
} ResidentArt;

/// A sprite is an array: the number of its objects, then each object's y, x, tile and attributes.
typedef uint8_t Sprite;

typedef struct {
    uint8_t framesPerStep;
    bool repeats;
    const uint8_t* tracks[voiceCount];
} Tune;
