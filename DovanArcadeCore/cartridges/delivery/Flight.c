/*
 * Keeps the state of the flight and paints its two dashboard rows. Other files change the fields
 * of flight directly, while points go through addScore and messages through showNotice.
 * printDashboard runs once a frame: it counts the notice down, and while that count lasts
 * printProgress shows the notice in place of the progress.
 */
#include "delivery/Flight.h"

#include "runtime/Console.h"
#include "runtime/Panel.h"

#define HIGHEST_SCORE 65000u

enum { noticeLength = 150, bossBarColumns = 10, hitsPerHalfColumn = 6 };

Flight flight;

static const char* notice;
static uint8_t noticeFrames;

void addScore(uint8_t points)
{
    // The test comes before the addition, so the score may end a little above 65000. At worst
    // 64999 + 255 = 65254, which still fits in 16 bits.
    if (flight.score < HIGHEST_SCORE)
        flight.score += points;
}

void showNotice(const char* text)
{
    // Just the pointer is kept, so the text must outlive the notice.
    notice = text;
    noticeFrames = noticeLength;
}

static void printSupplies(void)
{
    printIcons(0, 0, ICON_HEART ICON_LOST_HEART, flight.hearts, mostHearts);
    if (!flight.isAgainstBoss)
        printIcons(4, 0, ICON_PARCEL ICON_EMPTY, flight.parcels, mostParcels);
    printIcons(10, 0, ICON_BOLT ICON_EMPTY, flight.bombs, mostBombs);
}

static void printProgress(void)
{
    if (noticeFrames) {
        printCentered(1, notice, highlighted);
    } else if (flight.isAgainstBoss) {
        const uint8_t hitsLeft = flight.stage->goal - flight.progress;
        printText(0, 1, "AIRSHIP   ", highlighted);
        // Rounds up, so the bar stays visible until the last hit: 120 hits left give 125 / 6 = 20
        // half columns, and 1 hit left gives 6 / 6 = 1.
        printBar(10, 1, (uint8_t)(hitsLeft + hitsPerHalfColumn - 1) / hitsPerHalfColumn, bossBarColumns);
    } else if (!flight.parcels) {
        printCentered(1, "Hold DOWN to refill", isBlinkOn() ? highlighted : plain);
    } else {
        // The padding wipes what a notice left in columns 0 to 16. The goal gets a single digit,
        // so a region's goal must stay below 10.
        printText(0, 1, "DELIVERED        ", highlighted);
        printNumber(17, 1, flight.progress, 1, plain);
        printText(18, 1, "/", plain);
        printNumber(19, 1, flight.stage->goal, 1, plain);
    }
}

void printDashboard(void)
{
    // Counted outside the switch, because a part has its turn just once in four frames.
    if (noticeFrames)
        --noticeFrames;
    // A part a frame is often enough, and leaves time for the game.
    switch (frameCount & 3) {
    case 0: printSupplies(); break;
    case 1: printNumber(15, 0, flight.score, 5, plain); break;
    case 2: printProgress(); break;
    }
}
