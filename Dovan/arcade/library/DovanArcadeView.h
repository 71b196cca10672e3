// The arcade's library: the covers, the selected game's details, Play, and the way to the credits.
#pragma once

#include "Dovan/arcade/ArcadePage.h"
#include "Dovan/arcade/session/ArcadeEnvironment.h"

namespace dovan {

class DovanArcadeCoverFlow;
class DovanArcadeGameHeading;
class DovanArcadeGameSynopsis;

class DovanArcadeView : public ArcadePage {
    Q_OBJECT

public:
    explicit DovanArcadeView(const quillox::QuilloxDesignTokens& tokens, ArcadeEnvironment environment = {});

    void play();
    /// The chosen game's cover takes the focus, as the library opens.
    void focusSelection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeControlsRow();
    void addShortcuts();
    void showSelection();
    void arrange();

    quillox::QuilloxDesignTokens m_tokens;
    ArcadeEnvironment m_environment;
    QWidget* m_content = new QWidget;
    quillox::ScrollView* m_scrollView = new quillox::ScrollView(m_content);
    DovanArcadeCoverFlow* m_flow;
    quillox::Button* m_previous = nullptr;
    quillox::Text* m_position = nullptr;
    quillox::Button* m_next = nullptr;
    QWidget* m_controlsRow;
    DovanArcadeGameHeading* m_heading;
    DovanArcadeGameSynopsis* m_synopsis;
    quillox::Button* m_play;
};

} // namespace dovan
