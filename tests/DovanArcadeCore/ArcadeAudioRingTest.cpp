#include "DovanArcadeCore/audio/ArcadeAudioStream.h"

#include <gtest/gtest.h>

#include <thread>

using namespace dovan;

namespace {

constexpr float step = 0.5F / 131;

class ArcadeAudioStreamTest : public testing::Test {
protected:
    /// Half of full scale on the left, and its negative on the right.
    std::size_t write(int frames) { return stream.write(QByteArray::fromHex("004000c0").repeated(frames)); }

    bool render(int frames)
    {
        left.assign(frames, 9);
        right.assign(frames, 9);
        return stream.makeSourceNode()(left.data(), right.data(), frames);
    }

    ArcadeAudioStream stream;
    std::vector<float> left;
    std::vector<float> right;
};

TEST_F(ArcadeAudioStreamTest, WaitsForItsPrebufferAndThenRampsUp)
{
    write(1637);
    EXPECT_FALSE(render(512));
    write(1);
    EXPECT_FALSE(render(4096));
    EXPECT_TRUE(render(512));
    EXPECT_FLOAT_EQ(left[0], step);
    EXPECT_EQ(left[200], 0.5F);
    EXPECT_EQ(right[200], -0.5F);

    EXPECT_EQ(write(10000), 8192U - 1126);
    EXPECT_EQ(stream.statistics().dropped, 10000U - 8192 + 1126);
}

TEST_F(ArcadeAudioStreamTest, FadesOutWhenItRunsDryAndPrimesAgain)
{
    write(2500);
    render(2000);
    render(512);
    EXPECT_EQ(left[499], 0.5F);
    EXPECT_FLOAT_EQ(left[500], 130 * step);

    write(1637);
    EXPECT_TRUE(render(512));
    EXPECT_FLOAT_EQ(left[0], 118 * step);
    EXPECT_EQ(left[118], 0);
    EXPECT_FALSE(render(512));
    EXPECT_EQ(stream.statistics().underruns, 1U);
    write(1);
    render(512);
    EXPECT_FLOAT_EQ(left[0], step);
}

TEST_F(ArcadeAudioStreamTest, DrainsWhileMutedAndWaitsWhileDisabled)
{
    write(4000);
    render(500);
    stream.setMuted(true);
    EXPECT_TRUE(render(500));
    EXPECT_FALSE(render(500));
    stream.setMuted(false);
    stream.setEnabled(false);
    EXPECT_FALSE(render(500));
    EXPECT_EQ(stream.statistics().buffered, 2500U);

    stream.reset();
    EXPECT_EQ(stream.statistics().buffered, 0U);
    EXPECT_FALSE(stream.isEnabled());
}

TEST(ArcadeAudioRing, RefusesImpossibleSizes)
{
    const std::array<std::uint32_t, 3> sizes[] = {{0, 1, 1}, {3, 1, 1}, {1U << 31, 1, 1},
                                                  {8, 0, 1}, {8, 9, 1}, {8, 1, 0}};
    for (const auto& [capacity, priming, fade] : sizes)
        EXPECT_EQ(arcade_audio_ring_create(capacity, priming, fade), nullptr);
}

TEST(ArcadeAudioRing, HandsEveryFrameAcrossThreadsInOrder)
{
    constexpr std::int16_t last = 30000;
    const std::shared_ptr<ArcadeAudioRing> ring(arcade_audio_ring_create(256, 1, 1), arcade_audio_ring_destroy);
    const std::jthread producer([&](const std::stop_token& stop) {
        for (std::int16_t value = 1; value <= last && !stop.stop_requested();) {
            const std::int16_t frame[] = {value, std::int16_t(-value)};
            if (arcade_audio_ring_write(ring.get(), frame, 1) == 1)
                ++value;
            else
                std::this_thread::yield();
        }
    });
    for (int expected = 1; expected <= last;) {
        float left = 0;
        float right = 0;
        if (!arcade_audio_ring_render(ring.get(), &left, &right, 1)) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_EQ(left * 32768, float(expected++));
        ASSERT_EQ(right, -left);
    }
}

} // namespace
