// The page on which one game is played. It owns the session, and wires the keyboard, the window and its sheets to it.
#pragma once

#include "Dovan/arcade/ArcadePage.h"
#include "Dovan/arcade/input/DovanArcadeMacKeyboard.h"
#include "Dovan/arcade/input/DovanArcadeMacWindowObserver.h"
#include "Dovan/arcade/session/DovanArcadeSession.h"

namespace dovan {

/// What a sheet of the player shows: a page in a square of two typography cards' width. With `growsWithText`, it is
/// as tall as its texts want, as a wide face or large text makes them, while the window still holds it.
quillox::NavigationStack* makePlayerSheetStack(QWidget* page, const quillox::QuilloxDesignTokens& tokens,
                                               int windowHeight, bool growsWithText);

class DovanArcadePlayerView : public ArcadePage {
    Q_OBJECT

public:
    DovanArcadePlayerView(ArcadeGame game, const quillox::QuilloxDesignTokens& tokens,
                          const ArcadeEnvironment& environment = {});

    const DovanArcadeSession& session() const { return m_session; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class AfterSheet { resume, restart, returnToLibrary };

    void showControls();
    void showPauseMenu();
    /// Pauses for as long as the sheet is shown.
    void showSheet(QWidget* page, bool growsWithText);
    void closeSheet(AfterSheet next);
    void sheetDismissed();

    quillox::QuilloxDesignTokens m_tokens;
    DovanArcadeSession m_session;
    DovanArcadeMacKeyboard m_keyboard{*this};
    DovanArcadeMacWindowObserver m_windowObserver{*this};
    AfterSheet m_afterSheet = AfterSheet::resume;
};

} // namespace dovan
