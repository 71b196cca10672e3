/*
 * Builds the sound output on the audio worker, and tries again when it fails to start or is lost.
 * Both start() and a submit() that finds the output lost lead to bringUp(), which stops what was
 * there and awaits buildGraph() until an attempt succeeds, the delays run out or a newer call
 * overtakes it. The worker takes its jobs in order, so the tear-down queued by stop() comes before
 * a later build. Sound is accepted only while the running flag is set, which happens on the main
 * thread after a successful build.
 */
#include "Dovan/arcade/session/DovanArcadeAudio.h"

#include "Dovan/arcade/session/ArcadeExecutors.h"

#include <QLoggingCategory>
#include <QPointer>

#include <array>
#include <atomic>

using namespace std::chrono_literals;

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logAudio, "com.pellworth.Dovan.ArcadeAudio")

constexpr std::array recoveryDelays{150ms, 500ms, 1000ms};
constexpr float outputVolume = 0.65F;

platform::SerialExecutor& worker()
{
    return ArcadeExecutors::shared().audioWorker;
}

} // namespace

/// The worker's side. Of all this, the main thread touches only `isLost`.
struct DovanArcadeAudio::Graph {
    OutputFactory makeOutput;
    ArcadeAudioStream stream;
    std::atomic<bool> isLost = false;
    // Declared last and so destroyed first, while the flag that its lost callback sets still
    // exists.
    std::unique_ptr<platform::SoundOutput> output;

    std::optional<platform::SoundFailure> build()
    {
        tearDown();
        output = makeOutput();
        if (!output)
            return platform::SoundFailure{"No sound library"};
        auto failure = output->start({
            .name = "Dovan Arcade",
            .sampleRate = ArcadeAudioStream::sampleRate,
            .volume = outputVolume,
            .render = stream.makeSourceNode(),
            .lost = [this] { isLost = true; },
        });
        if (failure)
            tearDown();
        return failure;
    }

    void tearDown()
    {
        output.reset();
        // Only now can no render be running.
        stream.reset();
        // Cleared after the output is gone, or a loss that it reported late would count against
        // the next one.
        isLost = false;
    }
};

DovanArcadeAudio::DovanArcadeAudio(platform::Clock& clock, OutputFactory makeOutput)
    : m_clock(clock)
    , m_graph(new Graph{std::move(makeOutput), m_stream})
{
    m_stream.setEnabled(false);
}

DovanArcadeAudio::~DovanArcadeAudio()
{
    stop();
}

void DovanArcadeAudio::start()
{
    if (!m_isRunning)
        bringUp(Occasion::start);
}

void DovanArcadeAudio::stop()
{
    m_request.request_stop();
    m_isRunning = false;
    m_stream.setEnabled(false);
    // The job owns a share of the graph, so the tear-down still works after the destructor has
    // returned.
    worker().submit([graph = m_graph] { graph->tearDown(); });
}

void DovanArcadeAudio::submit(const QByteArray& audio)
{
    if (!m_isRunning)
        return;
    // bringUp() clears m_isRunning before its first wait, so the frames that follow are dropped
    // instead of each starting a recovery.
    if (m_graph->isLost)
        bringUp(Occasion::loss);
    else
        worker().submit([stream = m_stream, audio] { stream.write(audio); });
}

QCoro::Task<> DovanArcadeAudio::bringUp(Occasion occasion)
{
    stop();
    m_request = {};
    const std::stop_token request = m_request.get_token();

    // A game's first attempt is made even if a pause comes before it begins, and its failure is said even when a pause
    // came meanwhile: the pause menu must not offer a sound there is not. The pause's own tear-down follows it.
    const Attempt first = co_await buildGraph(request, occasion == Occasion::start);
    if (occasion == Occasion::start) {
        if (first != Attempt::failed)
            co_return;
        emit startFailed();
    }
    bool isUp = first == Attempt::up;
    // These waits of 150, 500 and 1000 ms come on top of the first attempt, which was made at
    // once.
    for (const auto delay : recoveryDelays) {
        if (isUp || request.stop_requested())
            break;
        co_await m_clock.sleep(delay, this);
        // The destructor stops the request too, so this check also keeps a resumed coroutine away
        // from a destroyed object.
        if (!request.stop_requested())
            isUp = co_await buildGraph(request, false) == Attempt::up;
    }

    if (isUp) {
        qCInfo(logAudio, "Arcade audio recovered at render revision %llu", m_renderRevision);
        emit recovered();
    } else if (!request.stop_requested()) {
        qCCritical(logAudio, "Arcade audio recovery stopped after three delayed attempts");
    }
}

QCoro::Task<DovanArcadeAudio::Attempt> DovanArcadeAudio::buildGraph(std::stop_token request, bool evenIfOvertaken)
{
    const auto build = [graph = m_graph, request, evenIfOvertaken] {
        // An empty result means either built or not begun; the check of the request further down
        // tells them apart.
        return request.stop_requested() && !evenIfOvertaken ? std::nullopt : graph->build();
    };
    const QPointer self(this);
    const auto failure = co_await worker().run(build);
    if (!self)
        co_return Attempt::overtaken;
    if (failure) {
        qCCritical(logAudio, "Arcade audio graph failed: %s (%d)", qUtf8Printable(failure->description), failure->code);
        co_return Attempt::failed;
    }
    if (request.stop_requested())
        co_return Attempt::overtaken;
    ++m_renderRevision;
    m_isRunning = true;
    m_stream.setEnabled(true);
    co_return Attempt::up;
}

} // namespace dovan
