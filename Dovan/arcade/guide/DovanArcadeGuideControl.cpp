/*
 * Holds the guide's texts as a table with one entry per control and picks from it by game.
 * allCases builds the entries, help chooses one of an entry's two texts, and accessibilityLabel
 * joins that with the title and the keys.
 */
#include "Dovan/arcade/guide/DovanArcadeGuideControl.h"

namespace dovan {

// Each call translates and builds the list anew. The entries fill the fields in their declared
// order, so the coffeeCatch help must come before the distribution help: swapped, they would still
// compile.
std::vector<DovanArcadeGuideControl> DovanArcadeGuideControl::allCases()
{
    const QString menuHelp = tr("Open native Pause to continue, change Sound, restart, or return to Arcade.");
    // clang-format off
    return {
        {"move", Face::dpad, tr("D-pad"), "↑ ↓ ← →", tr("or W A S D"), tr("Arrow keys or W, A, S, D"),
         tr("Move the cup left or right. Navigate the cartridge menus."),
         tr("Steer the plane and navigate menus. Hold Down at the bottom to land and refill.")},
        {"a", Face::action, tr("A"), "Space", tr("or J / Z"), tr("Space, J, or Z"),
         tr("Hold with Left or Right to dash. On the title screen, open the Companion demo."),
         tr("Drop packages or shoot the boss. Advance story panels and confirm menu choices.")},
        {"b", Face::action, tr("B"), "K", tr("or X"), tr("K or X"),
         tr("Hold with Left or Right to dash. In the cartridge's pause menu, return to the Companion demo."),
         tr("Fire a flash bomb to blind enemies. Back out of cartridge menus.")},
        {"start", Face::system, tr("Start"), "Return", {}, tr("Return"),
         tr("Start Davuzo Zerod from the title screen. Pause or resume the round."),
         tr("Open the game menu or pause flight. Skip story panels.")},
        {"select", Face::system, tr("Select"), "Backspace", {}, tr("Backspace"),
         tr("Change the cartridge's color palette."),
         tr("Toggle cartridge sound. The native Sound switch controls all emulator audio.")},
        {"menu", Face::system, tr("Menu"), "Esc", {}, tr("Escape or the toolbar Pause action"), menuHelp, menuHelp},
    };
    // clang-format on
}

const QString& DovanArcadeGuideControl::help(ArcadeGame game) const
{
    // Every game but coffeeCatch gets the distribution text. The result refers to a member, so it
    // lives no longer than the control.
    return game == ArcadeGame::coffeeCatch ? coffeeCatchHelp : distributionHelp;
}

QString DovanArcadeGuideControl::accessibilityLabel(ArcadeGame game) const
{
    // The arguments go in together, so a percent sign in one text is not taken for a place marker.
    return tr("%1. %2. %3").arg(title, keyboardKeys, help(game));
}

} // namespace dovan
