#include "Dovan/arcade/guide/DovanArcadeControlsView.h"
#include "Dovan/arcade/library/DovanArcadeCoverFlow.h"
#include "Dovan/arcade/library/DovanArcadeLicensesView.h"
#include "Dovan/arcade/library/DovanArcadeWindowManager.h"
#include "Dovan/arcade/player/DovanArcadePauseMenu.h"
#include "tools/gallery/Pages.h"

using namespace dovan;
using namespace quillox;

namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;

QWidget* inStack(QWidget* page, QSize size)
{
    auto* stack = new NavigationStack(page);
    stack->resize(size);
    return stack;
}

/// The whole arcade: Play starts the game.
QWidget* makeLibrary()
{
    return DovanArcadeWindowManager::makeArcadeWindow();
}

QWidget* makeNarrowLibrary()
{
    QWidget* window = makeLibrary();
    window->resize(620, 620);
    window->findChild<DovanArcadeCoverFlow*>()->select(1);
    return window;
}

QWidget* makePauseMenu()
{
    auto* session = new DovanArcadeSession(ArcadeGame::coffeeCatch);
    QWidget* stack = inStack(new DovanArcadePauseMenu(*session, tokens), {320, 320});
    session->setParent(stack);
    return stack;
}

// clang-format off
const gallery::Pages pages{"arcade", {
    {"library", makeLibrary},
    {"library-narrow", makeNarrowLibrary},
    {"pause", makePauseMenu},
    {"controls", [] { return inStack(new DovanArcadeControlsView(ArcadeGame::coffeeCatch, tokens, [] {}), {320, 860}); }},
    {"licenses", [] { return inStack(new DovanArcadeLicensesView({}), {640, 480}); }},
}};
// clang-format on

} // namespace
