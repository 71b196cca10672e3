#include "Dovan/companion/CompanionOutputControls.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dovan;
using platform::OutputVolume;

namespace {

struct FakeVolume : platform::VolumeControl {
    std::optional<OutputVolume> read() override { return volume; }
    bool write(const QList<double>& levels, std::optional<bool> isMuted) override
    {
        ++writes;
        volume->levels = levels;
        if (isMuted)
            volume->isMuted = *isMuted;
        return true;
    }

    std::optional<OutputVolume> volume;
    int writes = 0;
};

struct Outputs {
    explicit Outputs(OutputVolume start)
    {
        auto volume = std::make_unique<FakeVolume>();
        volume->volume = start;
        fake = volume.get();
        controls.emplace([&volume] { return std::move(volume); }, platform::Backlight("/nonexistent"));
        controls->readOutputVolumeLevel();
    }

    FakeVolume* fake = nullptr;
    std::optional<CompanionOutputControls> controls;
};

void expectLevels(const QList<double>& actual, const QList<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype index = 0; index < actual.size(); ++index)
        EXPECT_NEAR(actual[index], expected[index], 1e-9) << "channel " << index;
}

TEST(CompanionOutputVolume, MovesEveryChannelAlikeSoTheBalanceStays)
{
    Outputs outputs({{0.2, 0.6}, false});
    EXPECT_TRUE(outputs.controls->setOutputVolumeLevel(0.5));
    expectLevels(outputs.fake->volume->levels, {0.3, 0.7});
    EXPECT_NEAR(*outputs.controls->readOutputVolumeLevel(), 0.5, 1e-9);

    EXPECT_TRUE(outputs.controls->setOutputVolumeLevel(1));
    expectLevels(outputs.fake->volume->levels, {0.8, 1.0});
}

TEST(CompanionOutputVolume, ZeroIsSilentOnEveryChannelAndLeavesTheMuteAlone)
{
    Outputs outputs({{0.2, 0.6}, false});
    EXPECT_TRUE(outputs.controls->setOutputVolumeLevel(0));
    expectLevels(outputs.fake->volume->levels, {0.0, 0.0});
    EXPECT_FALSE(outputs.fake->volume->isMuted);
}

TEST(CompanionOutputVolume, AMutedOutputReadsZeroAndIsUnmutedOnlyByALevelAboveIt)
{
    Outputs outputs({{0.4, 0.4}, true});
    EXPECT_EQ(outputs.controls->readOutputVolumeLevel(), 0.0);
    EXPECT_TRUE(outputs.controls->setOutputVolumeLevel(0));
    EXPECT_TRUE(outputs.fake->volume->isMuted);
    EXPECT_TRUE(outputs.controls->setOutputVolumeLevel(0.3));
    EXPECT_FALSE(outputs.fake->volume->isMuted);
    expectLevels(outputs.fake->volume->levels, {0.3, 0.3});
}

TEST(CompanionOutputVolume, RefusesWhatIsNoLevelWithoutTouchingTheOutput)
{
    Outputs outputs({{0.5, 0.5}, false});
    for (const double level : {-0.1, 1.01, std::nan(""), double(INFINITY)})
        EXPECT_FALSE(outputs.controls->setOutputVolumeLevel(level)) << level;
    EXPECT_EQ(outputs.fake->writes, 0);
}

TEST(CompanionOutputVolume, IsMissingWithoutASoundServer)
{
    Outputs outputs({});
    outputs.fake->volume.reset();
    EXPECT_EQ(outputs.controls->readOutputVolumeLevel(), std::nullopt);
    EXPECT_FALSE(outputs.controls->setOutputVolumeLevel(0.5));
}

} // namespace
