#include "Dovan/arcade/player/DovanArcadePlayerView.h"

#include "Dovan/arcade/guide/DovanArcadeControlsView.h"
#include "Dovan/arcade/player/DovanArcadePauseMenu.h"
#include "Dovan/arcade/player/DovanArcadeScreen.h"
#include "Quillox/foundation/presentation/Sheet.h"

using namespace quillox;

namespace dovan {

NavigationStack* makePlayerSheetStack(QWidget* page, const QuilloxDesignTokens& tokens, int windowHeight,
                                      bool growsWithText)
{
    auto* stack = new NavigationStack(page);
    const int side = 2 * tokens.size.typographyCardMinimumWidth;
    stack->setFixedWidth(side);
    stack->setMinimumHeight(side);
    // A sheet keeps a little of its window clear above and below it; what does not fit then scrolls.
    const int room = windowHeight - 2 * tokens.spacing.medium;
    stack->setMaximumHeight(growsWithText ? std::max(side, room) : side);
    return stack;
}

DovanArcadePlayerView::DovanArcadePlayerView(ArcadeGame game, const QuilloxDesignTokens& tokens,
                                             const ArcadeEnvironment& environment)
    : m_tokens(tokens)
    , m_session(game, environment)
{
    setWindowTitle(game.title());
    // The game's screen takes the focus, for the game's keys. Otherwise the Back button would get it, and a Space
    // meant for the game would press it. From the screen, Tab goes on to the toolbar and Back, and round to it.
    auto* screen = new DovanArcadeScreen(m_session, tokens);
    setFocusProxy(screen);
    fillWith(screen, tokens.spacing.small);
    // clang-format off
    setToolbar(Row{tokens.spacing.small, {
        toolbarButton(tr("Controls"), "questionmark", "arcade.controls", [this] { showControls(); }),
        toolbarButton(tr("Pause"), "pause.fill", "arcade.pause", [this] { showPauseMenu(); }),
    }});
    // clang-format on

    connect(&m_keyboard, &DovanArcadeMacKeyboard::input, &m_session, &DovanArcadeSession::setKey);
    connect(&m_keyboard, &DovanArcadeMacKeyboard::pause, this, &DovanArcadePlayerView::showPauseMenu);
    connect(&m_session, &DovanArcadeSession::stateChanged, this,
            [this] { m_keyboard.setEnabled(!m_session.isPaused() && !m_session.isLoading()); });
    connect(&m_windowObserver, &DovanArcadeMacWindowObserver::closing, &m_session, &DovanArcadeSession::close);
    connect(&m_windowObserver, &DovanArcadeMacWindowObserver::activityChanged, this, [this](bool isActive) {
        m_session.updateScenePhase(isActive ? ScenePhase::active : ScenePhase::inactive);
    });
}

// Minimizing and restoring the window send these two as well, as spontaneous events.
void DovanArcadePlayerView::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        m_session.start(true);
}

void DovanArcadePlayerView::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_session.close();
}

void DovanArcadePlayerView::showControls()
{
    showSheet(new DovanArcadeControlsView(m_session.game(), m_tokens, [this] { closeSheet(AfterSheet::resume); }),
              false);
}

void DovanArcadePlayerView::showPauseMenu()
{
    auto* menu = new DovanArcadePauseMenu(m_session, m_tokens);
    connect(menu, &DovanArcadePauseMenu::continueChosen, this, [this] { closeSheet(AfterSheet::resume); });
    connect(menu, &DovanArcadePauseMenu::restartChosen, this, [this] { closeSheet(AfterSheet::restart); });
    connect(menu, &DovanArcadePauseMenu::backChosen, this, [this] { closeSheet(AfterSheet::returnToLibrary); });
    showSheet(menu, true);
}

void DovanArcadePlayerView::showSheet(QWidget* page, bool growsWithText)
{
    NavigationStack* stack = makePlayerSheetStack(page, m_tokens, window()->height(), growsWithText);
    stack->setWindowTitle(page->windowTitle());
    appReplacingSheet(this, stack, {.onDismiss = [this] { sheetDismissed(); }});
    page->setFocus();
    m_session.pause();
}

void DovanArcadePlayerView::closeSheet(AfterSheet next)
{
    m_afterSheet = next;
    if (Sheet* sheet = Sheet::attachedTo(this))
        sheet->dismiss();
}

void DovanArcadePlayerView::sheetDismissed()
{
    switch (std::exchange(m_afterSheet, AfterSheet::resume)) {
    case AfterSheet::resume: m_session.resume(); break;
    case AfterSheet::restart: m_session.start(false); break;
    case AfterSheet::returnToLibrary: navigation().pop(); break;
    }
}

} // namespace dovan
