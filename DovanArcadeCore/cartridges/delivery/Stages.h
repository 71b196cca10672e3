// The journey: seven regions, then the Bureau's airship.
#pragma once

#include "runtime/AssetTypes.h"

enum { regionCount = 7, bossStage = regionCount, stageCount, patrolLength = 4 };

typedef enum { noPursuer, sheep, drone, interceptor, snooze } PursuerKind;

typedef struct {
    const char* name;
    const char* advice;
    const Picture* picture;
    const Tune* music;
    uint8_t goal; ///< Packages to deliver, or hits that the airship can take.
    uint8_t framesBetweenPursuers;
    PursuerKind patrol[patrolLength];
} Stage;

extern const Stage stages[stageCount];
