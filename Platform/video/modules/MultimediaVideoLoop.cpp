#include "Platform/video/VideoLoop.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(logVideo, "dovan.video")

/// What a player's thread hands to the main one.
class PlayerOutput final : public QObject {
    Q_OBJECT

signals:
    void frameDecoded(const QImage& frame);
    void failed();
};

/// A player blocks its thread while it looks for decoders, and for a third of a second when it stops.
class PlayerThread final : public QThread {
public:
    explicit PlayerThread(QString path)
        : QThread(qApp)
        , m_path(std::move(path))
    {
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    }

    ~PlayerThread() override
    {
        quit();
        wait();
        static_cast<void>(m_hasRun.load(std::memory_order_acquire));
    }

    const PlayerOutput& output() const { return m_output; }

private:
    void run() override
    {
        {
            QVideoSink sink;
            // With no audio output it is silent.
            QMediaPlayer player;
            connect(&sink, &QVideoSink::videoFrameChanged, &player, [this](const QVideoFrame& frame) {
                if (const auto picture = frame.toImage(); !picture.isNull())
                    emit m_output.frameDecoded(picture);
            });
            connect(&player, &QMediaPlayer::errorOccurred, &player, [this](QMediaPlayer::Error, const QString& reason) {
                qCWarning(logVideo) << "Cannot play" << m_path << reason;
                emit m_output.failed();
            });
            player.setVideoSink(&sink);
            player.setLoops(QMediaPlayer::Infinite);
            player.setSource(QUrl::fromLocalFile(m_path));
            player.play();
            exec();
        }
        // Qt tells the end of a thread to whoever waits for it by means that a thread sanitizer cannot follow. This
        // hands over what the thread touched to the destructor by a standard one. Nothing of this class's own runs
        // after it: the class has no meta-object of its own for Qt to read as the thread finishes.
        m_hasRun.store(true, std::memory_order_release);
    }

    QString m_path;
    PlayerOutput m_output;
    std::atomic<bool> m_hasRun = false;
};

/// Players that are still stopping must be gone before the application is taken apart.
void finishPlayers()
{
    qDeleteAll(qApp->findChildren<PlayerThread*>(Qt::FindDirectChildrenOnly));
}

class MultimediaVideoLoop final : public VideoLoop {
public:
    MultimediaVideoLoop()
    {
        // Converting small frames on the processor saves the 90 MB that a graphics driver would take.
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
        qRemovePostRoutine(finishPlayers);
        qAddPostRoutine(finishPlayers);
    }

    ~MultimediaVideoLoop() override
    {
        if (m_thread)
            m_thread->quit();
    }

    void play(const QString& path, std::function<void(const QImage&)> onFrame, std::function<void()> onFailure) override
    {
        m_thread = new PlayerThread(path);
        QObject::connect(&m_thread->output(), &PlayerOutput::frameDecoded, &m_receiver, std::move(onFrame));
        QObject::connect(&m_thread->output(), &PlayerOutput::failed, &m_receiver, std::move(onFailure));
        m_thread->start();
    }

private:
    QPointer<PlayerThread> m_thread;
    /// Frames that are still on their way are dropped with it.
    QObject m_receiver;
};

} // namespace
} // namespace platform

DOVAN_MODULE(platform::VideoLoop, platform::MultimediaVideoLoop)

#include "MultimediaVideoLoop.moc"
