/*
 * Registers the arcade's pages: its window as it comes and made narrow, the pause menu with and
 * without notes, and two further screens, each in a navigation stack. The factories build their
 * widgets when called, not at registration. The pause menu with notes also runs an event loop of
 * its own, so making that page can take up to about five seconds.
 */
#include "Dovan/arcade/guide/DovanArcadeControlsView.h"
#include "Dovan/arcade/library/DovanArcadeCoverFlow.h"
#include "Dovan/arcade/library/DovanArcadeLicensesView.h"
#include "Dovan/arcade/library/DovanArcadeWindowManager.h"
#include "Dovan/arcade/player/DovanArcadePauseMenu.h"
#include "Dovan/arcade/player/DovanArcadePlayerView.h"
#include "tools/gallery/Pages.h"

#include <QEventLoop>
#include <QTimer>

using namespace dovan;
using namespace quillox;

namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;

// The size goes to the stack and not to the page inside, because the stack is the widget whose
// size makePage() checks.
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
    // The result of findChild() is used at once, so makeArcadeWindow() must have built the cover
    // flow before it returns.
    window->findChild<DovanArcadeCoverFlow*>()->select(1);
    return window;
}

/// As the player shows it over the smallest arcade window, with or without its notes.
QWidget* makePauseMenu(bool hasNotes)
{
    auto* session = new DovanArcadeSession(ArcadeGame::coffeeCatch, {.resources = ArcadeResources(QString())});
    // With no game to start, the start fails, and the menu says so.
    if (hasNotes) {
        QEventLoop loop;
        QObject::connect(session, &DovanArcadeSession::stateChanged, &loop, [&] {
            // The state may change while loading still goes on; only a change that finds it over
            // ends the wait.
            if (!session->isLoading())
                loop.quit();
        });
        // Ends the wait if loading does not. The loop is the timer's context, so a timer still
        // pending is dropped together with it.
        QTimer::singleShot(std::chrono::seconds(5), &loop, &QEventLoop::quit);
        session->start(false);
        loop.exec();
    }
    QWidget* stack = makePlayerSheetStack(new DovanArcadePauseMenu(*session, tokens), tokens,
                                          tokens.size.macInfoMinimumHeight, true);
    // The menu holds on to a session that was made without a parent. As a child of the stack it is
    // deleted with the page.
    session->setParent(stack);
    return stack;
}

// clang-format off
const gallery::Pages pages{"arcade", {
    {"library", makeLibrary},
    {"library-narrow", makeNarrowLibrary},
    {"pause", [] { return makePauseMenu(false); }},
    {"pause-notes", [] { return makePauseMenu(true); }},
    {"controls", [] { return inStack(new DovanArcadeControlsView(ArcadeGame::coffeeCatch, tokens, [] {}), {320, 860}); }},
    {"licenses", [] { return inStack(new DovanArcadeLicensesView({}), {640, 480}); }},
}};
// clang-format on

} // namespace
