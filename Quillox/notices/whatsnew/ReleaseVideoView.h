// Plays a video as a silent loop for as long as it is on screen.
#pragma once

#include "Platform/video/VideoLoop.h"

#include <QWidget>

namespace quillox {

class ReleaseVideoView : public QWidget {
    Q_OBJECT

public:
    /// With an empty path, or a file that does not play, it says that the video is unavailable.
    ReleaseVideoView(QString path, int cornerRadius);

    bool hasPlayer() const { return m_player != nullptr; }

protected:
    void showEvent(QShowEvent*) override { startPlayback(); }
    void hideEvent(QHideEvent*) override { stopPlayback(); }
    void paintEvent(QPaintEvent* event) override;

private:
    void startPlayback();
    void stopPlayback();

    QString m_path;
    int m_cornerRadius;
    QWidget* m_unavailableLabel;
    QImage m_frame;
    std::unique_ptr<platform::VideoLoop> m_player;
};

} // namespace quillox
