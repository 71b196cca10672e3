// What the cartridge remembers while it is switched off.
#pragma once

#include "delivery/Stages.h"

typedef struct {
    uint8_t stagesCleared;
    bool isMuted;
    uint16_t deliveries;
    uint8_t stars[stageCount];
    uint16_t bestScores[stageCount];
} Record;

extern Record record;

void loadProgress(void);
void toggleSound(void);
void recordDelivery(void);
void recordClearedStage(uint8_t stage, uint8_t stars, uint16_t score);
