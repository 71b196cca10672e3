/*
 * Keeps a game's record in battery RAM as two equal slots, each checked by a mark and a checksum.
 * Loading and saving both work through the one static slot, which checksum() reads, so it must be
 * filled before the sum is taken. Loading takes the first slot that passes.
 */
#include "runtime/Battery.h"

#include <string.h>

typedef struct {
    uint8_t mark;
    uint8_t record[largestRecord];
    uint16_t checksum;
} Slot;

// The record is written twice, one slot after the other, so one is whole whenever the power goes.
#define SLOTS ((Slot*)0xA000)

enum { slotCount = 2, slotMark = 'D', batteryOpen = 0x0A, batteryClosed = 0 };

static Slot slot;

static uint16_t checksum(void)
{
    uint8_t sum = slot.mark, sumOfSums = 0;
    for (uint8_t index = 0; index != largestRecord; ++index) {
        sum += slot.record[index];
        sumOfSums += sum;
    }
    return (uint16_t)sumOfSums << 8 | sum;
}

void loadRecord(void* record, uint8_t size)
{
    RAMG = batteryOpen;
    for (uint8_t index = 0; index != slotCount; ++index) {
        memcpy(&slot, SLOTS + index, sizeof slot);
        if (slot.mark == slotMark && slot.checksum == checksum()) {
            memcpy(record, slot.record, size);
            break;
        }
    }
    RAMG = batteryClosed;
}

void saveRecord(const void* record, uint8_t size)
{
    // The bytes past size become zero, so a record that has since grown reads its new fields as
    // zero.
    memset(&slot, 0, sizeof slot);
    slot.mark = slotMark;
    memcpy(slot.record, record, size);
    slot.checksum = checksum();
    RAMG = batteryOpen;
    for (uint8_t index = 0; index != slotCount; ++index)
        memcpy(SLOTS + index, &slot, sizeof slot);
    RAMG = batteryClosed;
}
