// A game's record in battery RAM.
//
// A record outlives the image that wrote it: add fields only at its end, and let zero be their default.
#pragma once

#include "runtime/Hardware.h"

enum { largestRecord = 29 };

/// Leaves `record` as it is when the battery holds none.
void loadRecord(void* record, uint8_t size);
void saveRecord(const void* record, uint8_t size);
