// The background picture.
#pragma once

#include "runtime/AssetTypes.h"
#include "runtime/Start.h"

void startVideo(void);

/// Fades out, and begins to fade in on `picture`: unscrolled, without sprites, over an empty panel of `panelRows`.
void showPicture(const Picture* picture, uint8_t panelRows);
