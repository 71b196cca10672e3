// The credits, which both games share but for their cast.
#pragma once

#include "runtime/AssetTypes.h"

/// Turns the pages under `picture` until they end or the player leaves.
void showCredits(const Picture* picture, const char* costar);
