// Music on four voices, and effects that borrow the harmony's voice and the drums while they last.
#pragma once

#include "runtime/AssetTypes.h"

void startSound(void);

/// A tune that is already playing plays on.
void playMusic(const Tune* tune);
void pauseMusic(bool isPaused);

void playEffect(const Tune* effect);
void playRaisedEffect(const Tune* effect, uint8_t semitones);

void setSoundOn(bool isOn);

void advanceSound(void);
