/*
 * Ties playback to visibility: showing the widget creates a player, whose latest frame is kept and
 * painted, and hiding it destroys both. The label stands in whenever there is no player.
 */
#include "Quillox/notices/whatsnew/ReleaseVideoView.h"

#include "Quillox/foundation/Views.h"

namespace quillox {

ReleaseVideoView::ReleaseVideoView(QString path, int cornerRadius)
    : m_path(std::move(path))
    , m_cornerRadius(cornerRadius)
    , m_unavailableLabel(new Label(QuilloxResources::localized("whatsNew.videoUnavailable"), "film", TextStyle::caption,
                                   Color::secondary))
{
    Layers{{m_unavailableLabel}}.attachTo(this);
}

void ReleaseVideoView::startPlayback()
{
    // A repeated show event must not replace a running player, and an empty path leaves the label
    // up.
    if (m_player || m_path.isEmpty())
        return;
    m_player = platform::VideoLoop::create();
    if (!m_player)
        return;
    m_unavailableLabel->hide();
    // The last callback is queued because stopPlayback destroys the player, which must not happen
    // inside the player's own call.
    m_player->play(
        m_path,
        [this](const QImage& frame) {
            m_frame = frame;
            update();
        },
        [this] { QMetaObject::invokeMethod(this, &ReleaseVideoView::stopPlayback, Qt::QueuedConnection); });
}

void ReleaseVideoView::stopPlayback()
{
    m_player.reset();
    m_frame = {};
    m_unavailableLabel->show();
    update();
}

void ReleaseVideoView::paintEvent(QPaintEvent*)
{
    if (m_frame.isNull())
        return;
    Canvas canvas(this);
    paintPicture(canvas, rect(), m_cornerRadius,
                 m_frame.scaled(size() * pixelScale(canvas), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace quillox
