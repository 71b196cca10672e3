// Plays the first game on screen, with sound, for as long as it is told, and prints what a frame cost: the
// emulation on the engine's thread, and the painting once the picture has arrived. Then the sound's underruns.

#include "Dovan/arcade/player/DovanArcadeScreen.h"
#include "Dovan/arcade/session/DovanArcadeSession.h"
#include "DovanArcadeCore/engine/ArcadeEngine.h"
#include "Platform/machine/FreedMemory.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace dovan;

namespace {

constexpr int emulatedFrames = 600;

double percentile(std::vector<double> values, double fraction)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::size_t(fraction * double(values.size() - 1))];
}

/// What the frame loop has the engine do, each frame with its picture.
std::vector<double> emulationMilliseconds()
{
    ArcadeEngine engine(ArcadeGame::coffeeCatch);
    std::vector<double> costs;
    for (int frame = 0; frame < emulatedFrames; ++frame) {
        QElapsedTimer timer;
        timer.start();
        // Right is held for 60 frames, then left for 60, so the 600 frames make five such rounds.
        engine.runFrame(frame % 120 < 60 ? ArcadeInput::right : ArcadeInput::left);
        costs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return costs;
}

/// Notes when each painting of the screen ends.
class TimedScreen : public DovanArcadeScreen {
public:
    using DovanArcadeScreen::DovanArcadeScreen;
    // Called after each painting, so it must be set before the first paint event arrives: calling
    // an empty std::function throws.
    std::function<void()> painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        DovanArcadeScreen::paintEvent(event);
        painted();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Painted with the threads that Dovan paints with.
    platform::keepSharedThreadsFew();
    // Text that is not a number gives 0, which leaves only the five extra seconds below.
    const int seconds = argc > 1 ? QString(argv[1]).toInt() : 60;

    // Measured before the session and the screen exist, so that neither adds to these costs.
    const auto emulation = emulationMilliseconds();
    std::printf("emulation_median_ms %.3f\nemulation_p99_ms %.3f\n", percentile(emulation, 0.5),
                percentile(emulation, 0.99));

    const QTemporaryDir saves;
    DovanArcadeSession session(ArcadeGame::coffeeCatch, {.saveDirectory = saves.path()});
    TimedScreen screen(session, quillox::QuilloxDesignTokens::standard);
    screen.resize(960, 640);
    screen.show();

    QElapsedTimer arrival;
    std::vector<double> painting;
    int frames = 0;
    // When two pictures arrive before one painting, the time counts from the later one.
    QObject::connect(&session, &DovanArcadeSession::imageChanged, [&] { arrival.start(); });
    screen.painted = [&] {
        // A repaint without a new picture finds the timer invalid and is not counted; neither is
        // one while the session loads.
        if (arrival.isValid() && !session.isLoading())
            painting.push_back(double(arrival.nsecsElapsed()) / 1e6);
        arrival.invalidate();
    };

    QElapsedTimer playing;
    ArcadeAudioStatistics atStart{};
    const auto begin = [&]() -> QCoro::Task<> {
        co_await session.start(true);
        session.setKey(ArcadeInput::start, true, "bench");
        session.setKey(ArcadeInput::start, false, "bench");
        playing.start();
        atStart = session.audio().statistics();
        // Connected only after the start has completed, so that earlier pictures do not count as
        // played frames.
        QObject::connect(&session, &DovanArcadeSession::imageChanged, [&] { ++frames; });
    };
    // The coroutine reaches its captures through the closure, so `begin` has to outlive it; as a
    // local of main() it lasts until the event loop ends.
    begin();
    // The extra seconds leave room for starting. The frame rate divides by the time since play
    // began, not by `seconds`: 3900 frames in 65000 ms print as 60.00.
    QTimer::singleShot(std::chrono::seconds(seconds) + std::chrono::seconds(5), [&] {
        const ArcadeAudioStatistics end = session.audio().statistics();
        std::printf("painting_median_ms %.3f\npainting_p99_ms %.3f\n", percentile(painting, 0.5),
                    percentile(painting, 0.99));
        std::printf("frames_per_second %.2f\nunderruns %u\ndropped %u\nrendered %u\nsound %s\n",
                    frames * 1000.0 / double(playing.elapsed()), end.underruns - atStart.underruns,
                    end.dropped - atStart.dropped, end.rendered - atStart.rendered,
                    session.audio().isRunning() ? "playing" : "silent");
        std::fflush(stdout);
        session.close();
        QApplication::quit();
    });
    return QApplication::exec();
}
