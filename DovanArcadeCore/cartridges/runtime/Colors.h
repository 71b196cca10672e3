// The palettes on their way to the screen: fades, flashes and tints.
#pragma once

#include "runtime/AssetTypes.h"

enum { tintShades = 8 };

void setPictureColors(const Picture* picture);

/// Replaces every color by one of `shades`, which run from dark to light. Null gives the true colors back.
void setTint(const uint16_t* shades);

/// Returns once the screen is black.
void fadeOut(void);

/// These two take their course over the next frames. A flash's `strength` goes up to 8, for pure white.
void fadeIn(void);
void flashScreen(uint8_t strength);

void advanceColors(void);
