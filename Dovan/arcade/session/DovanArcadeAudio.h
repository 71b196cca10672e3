// Plays a session's sound, and brings it back when the sound server goes away.
#pragma once

#include "DovanArcadeCore/audio/ArcadeAudioStream.h"
#include "Platform/sound/SoundOutput.h"
#include "Platform/time/Clock.h"

#include <QObject>

#include <stop_token>

namespace dovan {

/// Decides on the main thread and never waits: the output is built, fed and torn down by the audio worker, in order.
class DovanArcadeAudio : public QObject {
    Q_OBJECT

public:
    using OutputFactory = std::function<std::unique_ptr<platform::SoundOutput>()>;

    DovanArcadeAudio(platform::Clock& clock, OutputFactory makeOutput);
    ~DovanArcadeAudio() override;

    void start();
    void stop();
    bool isRunning() const { return m_isRunning; }

    void setMuted(bool isMuted) { m_stream.setMuted(isMuted); }
    /// One frame's sound. Dropped unless the output is running.
    void submit(const QByteArray& audio);
    ArcadeAudioStatistics statistics() const { return m_stream.statistics(); }

signals:
    /// The first attempt of a start() failed. A few more follow.
    void startFailed();
    void recovered();

private:
    struct Graph;
    enum class Occasion { start, loss };
    /// How an attempt to build the output ended. Once it is overtaken, `this` may be gone.
    enum class Attempt { up, failed, overtaken };

    QCoro::Task<> bringUp(Occasion occasion);
    /// Not begun once the request has been stopped, unless it is to be tried even so.
    QCoro::Task<Attempt> buildGraph(std::stop_token request, bool evenIfOvertaken);

    platform::Clock& m_clock;
    ArcadeAudioStream m_stream;
    std::shared_ptr<Graph> m_graph;
    /// Stopped by whatever overtakes the latest start.
    std::stop_source m_request;
    bool m_isRunning = false;
    quint64 m_renderRevision = 0;
};

} // namespace dovan
