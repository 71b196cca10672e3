#include "Dovan/arcade/player/DovanArcadeScreen.h"

#include "Quillox/foundation/design/Painting.h"

#include <QStyle>

using namespace quillox;

namespace dovan {
namespace {
constexpr int focusRingRoom = 4;
}

DovanArcadeScreen::DovanArcadeScreen(const DovanArcadeSession& session, const QuilloxDesignTokens& tokens)
    : m_session(session)
    , m_spinner(new Spinner(tokens.spacing.doubleExtraLarge, Color::white))
    , m_message(new Text({}, TextStyle::body, Color::white, {Qt::AlignHCenter}))
{
    // The game's keys reach it while it has the focus, which Tab brings back to it from the toolbar.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibility(this,
                     {.label = tr("Game screen"),
                      .hint = tr("Arrow keys move, Space is A, X is B, Return is Start. Escape pauses."),
                      .identifier = "arcade.screen",
                      .role = QAccessible::Graphic});
    Column{tokens.spacing.small, {Stretch{}, m_spinner, expanding(m_message), Stretch{}}}
        .centered()
        .padding(tokens.spacing.large)
        .attachTo(m_status);

    connect(&session, &DovanArcadeSession::stateChanged, this, &DovanArcadeScreen::showStatus);
    connect(&session, &DovanArcadeSession::imageChanged, this, [this] {
        m_status->setVisible(m_session.image().isNull());
        update(pictureRect());
    });
    showStatus();
}

QRect DovanArcadeScreen::pictureRect() const
{
    // Room around it for the focus ring, which would otherwise cover the picture's edge.
    const QRect room = rect().marginsRemoved(QMargins(focusRingRoom, focusRingRoom, focusRingRoom, focusRingRoom));
    const QSize fitted = QSize(console::screenWidth, console::screenHeight).scaled(room.size(), Qt::KeepAspectRatio);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fitted, room);
}

void DovanArcadeScreen::showStatus()
{
    m_spinner->setVisible(m_session.isLoading());
    m_message->setText(m_session.isLoading() ? tr("Loading Game") : m_session.errorMessage());
}

void DovanArcadeScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Converted while it is small: the window's own format has the fast path for scaling.
    if (const QImage& image = m_session.image(); !image.isNull())
        painter.drawImage(pictureRect(), image.convertToFormat(QImage::Format_RGB32));
    else
        painter.fillRect(pictureRect(), Qt::black);
    const int ringOffset = focusRingRoom / 2;
    paintFocusRing(painter, *this, pictureRect().adjusted(-ringOffset, -ringOffset, ringOffset, ringOffset), 0);
}

void DovanArcadeScreen::resizeEvent(QResizeEvent*)
{
    m_status->setGeometry(pictureRect());
}

} // namespace dovan
