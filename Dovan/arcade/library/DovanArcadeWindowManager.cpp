/*
 * Keeps track of one arcade window and builds it when it is asked for and none is open.
 * showArcadeWindow() makes, tracks and centers the window the first time, and afterwards only
 * presents it again. Closing clears the tracked pointer through the cleanup delegate, so the next
 * call builds a new library page.
 */
#include "Dovan/arcade/library/DovanArcadeWindowManager.h"

#include "Dovan/arcade/library/DovanArcadeView.h"
#include "Dovan/views/DovanWindowCleanupDelegate.h"
#include "Dovan/views/WindowAnchor.h"
#include "Quillox/foundation/presentation/AppWindowPresenter.h"

using namespace quillox;

namespace dovan::DovanArcadeWindowManager {
namespace {

// The delegate's lambda holds this object's address, so an instance must stay where it was built,
// as the static one in open() does.
struct OpenWindow {
    QPointer<QWidget> window;
    DovanWindowCleanupDelegate cleanupDelegate{[this](QWidget& closing) {
        // A window other than the tracked one leaves the pointer alone.
        if (window == &closing)
            window = nullptr;
    }};
};

OpenWindow& open()
{
    static OpenWindow instance;
    return instance;
}

} // namespace

void showArcadeWindow()
{
    QPointer<QWidget>& window = open().window;
    if (!window) {
        window = makeArcadeWindow();
        open().cleanupDelegate.attach(*window);
        AppWindowPresenter::centerOnScreen(window);
    }
    AppWindowPresenter::present(window, statusItemAnchorButton().value_or(QRect()));
}

QWidget* arcadeWindow()
{
    return open().window;
}

QWidget* makeArcadeWindow(ArcadeEnvironment environment)
{
    constexpr QuilloxDesignTokens tokens = QuilloxDesignTokens::standard;
    auto* library = new DovanArcadeView(tokens, std::move(environment));
    auto* window = new NavigationStack(library);
    const auto followTitle = [window] { window->setWindowTitle(window->topPage()->windowTitle()); };
    QObject::connect(window, &NavigationStack::topPageChanged, window, followTitle);
    // The library is already the top page before the connection exists, so its title has to be
    // fetched once by hand.
    followTitle();
    library->focusSelection();
    window->setMinimumSize(tokens.size.macInfoMinimumWidth, tokens.size.macInfoMinimumHeight);
    // Multiplying first matters: 500 gives 750, while 3 / 2 alone would be 1 in whole numbers.
    window->resize(tokens.size.informationContentMaximumWidth * 3 / 2, tokens.size.informationContentMaximumWidth);
    return window;
}

} // namespace dovan::DovanArcadeWindowManager
