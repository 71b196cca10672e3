// The console's screen: the latest frame with sharp pixels, a spinner while the game loads, or why it cannot.
#pragma once

#include "Dovan/arcade/session/DovanArcadeSession.h"
#include "Quillox/foundation/Views.h"

namespace dovan {

/// Keeps the console's shape, centred in the room that it is given.
class DovanArcadeScreen : public QWidget {
    Q_OBJECT

public:
    DovanArcadeScreen(const DovanArcadeSession& session, const quillox::QuilloxDesignTokens& tokens);

    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showStatus();

    const DovanArcadeSession& m_session;
    QWidget* m_status = new QWidget(this);
    quillox::Spinner* m_spinner;
    quillox::Text* m_message;
};

} // namespace dovan
