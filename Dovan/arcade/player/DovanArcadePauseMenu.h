// What the player can do while the game is paused. It changes only the sound itself, and reports the rest.
#pragma once

#include "Dovan/arcade/ArcadePage.h"
#include "Dovan/arcade/session/DovanArcadeSession.h"

namespace dovan {

class DovanArcadePauseMenu : public ArcadePage {
    Q_OBJECT

public:
    DovanArcadePauseMenu(DovanArcadeSession& session, const quillox::QuilloxDesignTokens& tokens);

signals:
    void continueChosen();
    /// After the player has confirmed it.
    void restartChosen();
    void backChosen();

private:
    quillox::Stack rowLabel(const QString& title, quillox::IconView* icon) const;
    QWidget* buttonRow(const QString& title, const QString& symbol, const QString& identifier,
                       std::function<void()> action, QWidget* accessory = nullptr) const;
    QWidget* soundRow();
    QWidget* note(const QString& (DovanArcadeSession::*message)() const) const;
    void confirmRestart();

    DovanArcadeSession& m_session;
    quillox::QuilloxDesignTokens m_tokens;
};

} // namespace dovan
