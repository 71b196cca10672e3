// The test cartridge, a manual clock and a sound output that the test can break.
#pragma once

#include "Dovan/arcade/session/ArcadeExecutors.h"
#include "Dovan/arcade/session/DovanArcadeSession.h"
#include "tests/DovanArcadeCore/support/TestCartridge.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <functional>

namespace test {

/// Lets the arcade's threads and the main thread answer each other until all wait for a clock. A test that closes a
/// session calls it before it ends, so that the closing save hands its result back while the application exists.
inline void finishArcadeWork()
{
    auto& executors = dovan::ArcadeExecutors::shared();
    for (int round = 0; round < 3; ++round) {
        for (auto* executor : {&executors.engine, &executors.saveStore, &executors.audioWorker})
            executor->waitUntilIdle();
        QCoreApplication::processEvents();
        settle();
    }
}

class ArcadeFixture : public testing::Test {
protected:
    static constexpr dovan::ArcadeGame game = dovan::ArcadeGame::coffeeCatch;

    /// Changed by the audio worker, so look only after finishWork().
    struct Speaker {
        bool works = true;
        int starts = 0;
        /// Run by the worker as each start begins, such as to hold it there.
        std::function<void()> whileStarting;
        std::optional<platform::SoundSource> playing;
    };

    ~ArcadeFixture() override
    {
        finishWork();
        clock.advance(std::chrono::seconds(2));
    }

    static void finishWork() { finishArcadeWork(); }

    /// A game that runs plays one frame in each step, since the engine is held up while the clock moves.
    void step(int count = 1)
    {
        for (finishWork(); count > 0; --count) {
            std::promise<void> moved;
            dovan::ArcadeExecutors::shared().engine.submit([gate = moved.get_future().share()] { gate.wait(); });
            clock.advance(std::chrono::milliseconds(17));
            moved.set_value();
            finishWork();
        }
    }

    CartridgeReport saved(dovan::ArcadeGame ofGame = game) const
    {
        finishWork();
        return CartridgeReport(arcade.store().load(ofGame).value().battery);
    }

    dovan::ArcadeEnvironment environment()
    {
        return {clock, arcade.resources(), arcade.path("saves"), [this] { return std::make_unique<Output>(speaker); }};
    }

    TestArcade arcade;
    ManualClock clock;
    Speaker speaker;

private:
    struct Output : platform::SoundOutput {
        explicit Output(Speaker& speaker)
            : speaker(speaker)
        {
        }
        ~Output() override { speaker.playing.reset(); }

        std::optional<platform::SoundFailure> start(platform::SoundSource source) override
        {
            ++speaker.starts;
            if (speaker.whileStarting)
                speaker.whileStarting();
            if (!speaker.works)
                return platform::SoundFailure{"Unplugged", 1};
            speaker.playing = std::move(source);
            return std::nullopt;
        }

        Speaker& speaker;
    };
};

} // namespace test
