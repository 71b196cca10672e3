// Demi, the cup that the player moves along the counter.
#pragma once

#include "runtime/Hardware.h"

enum { cupY = 101, counterY = 112 };

typedef enum { smiling, delighted, wincing, dozing } Mood;

void placeCup(void);
void steerCup(void);
uint8_t cupX(void);

/// Shows on the cup's face for a moment. A wincing cup is slow.
void setMood(Mood mood);

void drawCup(void);
