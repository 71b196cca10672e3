/*
 * Holds the one record in memory and writes it whole to storage after each change made here.
 * loadProgress must run first, or a save would replace the stored progress.
 */
#include "delivery/Record.h"

#include "runtime/Battery.h"
#include "runtime/Sound.h"

/* The title screen prints this count with four digits. */
enum { mostDeliveries = 9999 };

_Static_assert(sizeof(Record) <= largestRecord, "The record must fit its slot");

Record record;

void loadProgress(void)
{
    loadRecord(&record, sizeof record);
    setSoundOn(!record.isMuted);
}

void toggleSound(void)
{
    record.isMuted = !record.isMuted;
    setSoundOn(!record.isMuted);
    saveRecord(&record, sizeof record);
}

void recordDelivery(void)
{
    if (record.deliveries < mostDeliveries)
        ++record.deliveries;
    saveRecord(&record, sizeof record);
}

void recordClearedStage(uint8_t stage, uint8_t stars, uint16_t score)
{
    /* Replaying an earlier stage leaves the count alone: with 5 cleared, stage 2 changes nothing,
       while stage 5 makes it 6. Stars and scores likewise just go up. */
    if (stage >= record.stagesCleared)
        record.stagesCleared = stage + 1;
    if (stars > record.stars[stage])
        record.stars[stage] = stars;
    if (score > record.bestScores[stage])
        record.bestScores[stage] = score;
    saveRecord(&record, sizeof record);
}
