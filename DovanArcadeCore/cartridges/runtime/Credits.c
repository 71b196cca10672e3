/*
 * Presents the cast and then three fixed pages in the panel under a picture. showPage() holds each
 * for 170 frames unless a button cuts it short: A goes on to the next page, while B or Start makes
 * it return false, which stops the loop over the rest.
 */
#include "runtime/Credits.h"

#include "runtime/Console.h"
#include "runtime/Panel.h"
#include "runtime/Video.h"

enum { creditRows = 6, framesPerPage = 170 };

/// False when the player has left.
static bool showPage(const char* heading, const char* first, const char* second)
{
    printCentered(1, heading, highlighted);
    printCentered(3, first, plain);
    printCentered(4, second, plain);
    for (uint8_t frame = 0; frame != framesPerPage; ++frame) {
        // The frame comes before the test, so the press that turned the last page does not turn
        // this one too.
        nextFrame();
        if (pressedButtons & (buttonB | buttonStart))
            return false;
        if (pressedButtons & buttonA)
            break;
    }
    return true;
}

void showCredits(const Picture* picture, const char* costar)
{
    static const char* const pages[][3] = {
        {"GAME, ART, MUSIC", "The Dovan", "developers"},
        {"BUILT WITH", "The Small Device", "C Compiler"},
        {"SPECIAL THANKS", "Night owls, early", "birds, and you"},
    };
    showPicture(picture, creditRows);
    bool isReading = showPage("STARRING", "Demi the cup", costar);
    for (uint8_t page = 0; isReading && page != COUNT_OF(pages); ++page)
        isReading = showPage(pages[page][0], pages[page][1], pages[page][2]);
}
