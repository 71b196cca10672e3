/*
 * Prints a menu as a pointer column beside a label column, and moves its choice on an Up or Down
 * press, wrapping at both ends. steerMenu() prints only after a move, so a new menu needs a call
 * to printMenu() first.
 */
#include "runtime/Menu.h"

#include "Assets.h"
#include "runtime/Console.h"
#include "runtime/Panel.h"
#include "runtime/Sound.h"

enum { pointerColumn = 1, labelColumn = 2 };

void printMenu(const Menu* menu)
{
    for (uint8_t index = 0; index != menu->count; ++index) {
        const bool isChosen = index == menu->choice;
        const uint8_t row = menu->firstRow + index;
        /* The space wipes the pointer from the row chosen before. */
        printText(pointerColumn, row, isChosen ? ICON_POINTER : " ", plain);
        printText(labelColumn, row, menu->labels[index], isChosen ? highlighted : plain);
    }
}

bool steerMenu(Menu* menu)
{
    const uint8_t last = menu->count - 1;
    if (pressedButtons & buttonDown)
        menu->choice = menu->choice == last ? 0 : menu->choice + 1;
    else if (pressedButtons & buttonUp)
        menu->choice = menu->choice == 0 ? last : menu->choice - 1;
    else
        return false;
    playEffect(&moveEffect);
    printMenu(menu);
    return true;
}
