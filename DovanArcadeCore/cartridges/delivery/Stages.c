/*
 * Lists the stages in the order they are flown, with chosenStage as the index, so the boss must
 * stay last at bossStage. The boss's goal of 120 hits fills the dashboard's bar exactly: 10
 * columns of two halves, 6 hits each. Goals and dispatch intervals must fit in 8 bits.
 */
#include "delivery/Stages.h"

#include "Assets.h"

const Stage stages[stageCount] = {
    {"PALM COAST", "A drops a package", &coastPicture, &tailwindSong, 4, 200, {sheep, sheep, sheep, sheep}},
    {"TULIP FIELDS", "B is the flash bomb", &fieldsPicture, &tailwindSong, 6, 160, {sheep, drone, sheep, drone}},
    {"AMBER DUNES", "High drops pay more", &dunesPicture, &headwindSong, 6, 140, {drone, sheep, sheep, interceptor}},
    {"WHISPER WOODS", "Watch your tail!", &woodsPicture, &tailwindSong, 7, 130, {interceptor, sheep, drone, sheep}},
    {"FROST PEAKS", "Don't count sheep", &peaksPicture, &themeSong, 7, 80, {sheep, sheep, sheep, drone}},
    {"EMBER RIDGE", "The ground is safe", &ridgePicture, &headwindSong, 8, 110, {drone, interceptor, sheep, drone}},
    {"NEON CITY", "Way past bedtime", &cityPicture, &headwindSong, 9, 95, {interceptor, drone, sheep, drone}},
    {"THE BIG SNOOZE", "A fires beans", &stormPicture, &bureauSong, 120, 250, {sheep, sheep, drone, interceptor}},
};
