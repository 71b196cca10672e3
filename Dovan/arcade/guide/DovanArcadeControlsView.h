// The control guide: a row for each control, with its drawing, its keys and what it does in the game.
#pragma once

#include "Dovan/arcade/ArcadePage.h"
#include "DovanArcadeCore/catalog/ArcadeGame.h"

namespace dovan {

class DovanArcadeControlsView : public ArcadePage {
    Q_OBJECT

public:
    /// With `done`, the toolbar has a button that calls it.
    DovanArcadeControlsView(ArcadeGame game, const quillox::QuilloxDesignTokens& tokens,
                            std::function<void()> done = {});

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Each control's sentence, as a screen reader reads the guide.
    QStringList m_sentences;
    bool m_hasAppeared = false;
};

} // namespace dovan
