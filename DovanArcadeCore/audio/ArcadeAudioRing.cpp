/*
 * Passes 16-bit stereo frames from a writer to a renderer through two running indices, without
 * locks. The writer fills slots and then publishes writeIndex; the renderer reads them and then
 * publishes readIndex, which frees the slots. Rendering waits until enough is buffered, plays with
 * a gain that ramps, and on running dry fades out the last value and waits again. Playback is
 * plain data, so it relies on there being a single renderer, as writeIndex does on a single
 * writer.
 */
#include "DovanArcadeCore/audio/ArcadeAudioRing.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <vector>

namespace dovan {
namespace {

constexpr std::uint32_t largestCapacity = 1U << 30;
constexpr float sampleScale = 1.0F / 32768;

struct StereoFrame {
    std::int16_t left;
    std::int16_t right;
};

/// What only the consumer touches.
struct Playback {
    bool isPrimed = false;
    std::uint32_t fadeRemaining = 0;
    float gain = 0;
    float lastLeft = 0;
    float lastRight = 0;
};

} // namespace

struct ArcadeAudioRing {
    std::vector<StereoFrame> frames;
    const std::uint32_t capacity;
    const std::uint32_t primingFrames;
    const std::uint32_t fadeFrames;

    // Totals that wrap at 2^32, which the capacity divides. Each side publishes its own with release.
    std::atomic<std::uint32_t> writeIndex = 0;
    std::atomic<std::uint32_t> readIndex = 0;

    std::atomic<bool> isMuted = false;
    std::atomic<bool> isEnabled = true;
    std::atomic<std::uint32_t> renderedFrames = 0;
    std::atomic<std::uint32_t> droppedFrames = 0;
    std::atomic<std::uint32_t> underruns = 0;
    Playback playback;

    // The mask replaces a modulo, which only a power of two allows: with capacity 8192, index 8195
    // lands in slot 3.
    StereoFrame& slot(std::uint32_t index) { return frames[index & (capacity - 1)]; }
};

static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

namespace {

/// Lets the last value that was played decay, since a jump to zero would click.
void fadeOut(ArcadeAudioRing& ring, float* left, float* right, std::uint32_t count)
{
    Playback& playback = ring.playback;
    for (std::uint32_t frame = 0; frame < count && playback.fadeRemaining > 0; ++frame) {
        // Falls to exactly zero: with fadeFrames 4, the levels are 0.75, 0.5, 0.25 and 0.
        const float level = float(--playback.fadeRemaining) / float(ring.fadeFrames);
        left[frame] = playback.lastLeft * level;
        right[frame] = playback.lastRight * level;
    }
}

void play(ArcadeAudioRing& ring, float* left, float* right, std::uint32_t count)
{
    Playback& playback = ring.playback;
    const std::uint32_t first = ring.readIndex.load(std::memory_order_relaxed);
    // Muting turns the ramp round; the frames are consumed all the same, so unmuting resumes with
    // current sound.
    const float step = (ring.isMuted.load(std::memory_order_relaxed) ? -1.0F : 1.0F) / float(ring.fadeFrames);
    for (std::uint32_t frame = 0; frame < count; ++frame) {
        playback.gain = std::clamp(playback.gain + step, 0.0F, 1.0F);
        const StereoFrame stored = ring.slot(first + frame);
        // Kept with the gain applied, so that a fade starts from what was heard.
        left[frame] = playback.lastLeft = playback.gain * sampleScale * float(stored.left);
        right[frame] = playback.lastRight = playback.gain * sampleScale * float(stored.right);
    }
    ring.readIndex.store(first + count, std::memory_order_release);
    ring.renderedFrames.fetch_add(count, std::memory_order_relaxed);
}

/// Writes over outputs that are silent to begin with.
void renderEnabled(ArcadeAudioRing& ring, float* left, float* right, std::uint32_t count)
{
    Playback& playback = ring.playback;
    // Unsigned subtraction stays right across the wrap: write 5 and read 2^32 - 3 give 8.
    const std::uint32_t available =
        ring.writeIndex.load(std::memory_order_acquire) - ring.readIndex.load(std::memory_order_relaxed);
    if (!playback.isPrimed) {
        // A fade may span several calls, and has to end before playback can start again.
        if (playback.fadeRemaining > 0)
            return fadeOut(ring, left, right, count);
        // With 1638 priming frames, a request for 512 waits for 1638 and one for 2048 waits for
        // 2048. The capacity caps the wait, as more could never be buffered.
        if (available < std::clamp(count, ring.primingFrames, ring.capacity))
            return;
        playback.isPrimed = true;
    }

    play(ring, left, right, std::min(count, available));
    if (available >= count)
        return;
    // With 300 of 512 frames available and fadeFrames 131, the fade takes the next 131 and the
    // last 81 stay silent.
    playback.fadeRemaining = ring.fadeFrames;
    fadeOut(ring, left + available, right + available, count - available);
    // The next start ramps up from silence.
    playback.gain = 0;
    playback.isPrimed = false;
    ring.underruns.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

ArcadeAudioRing* arcade_audio_ring_create(std::uint32_t capacity, std::uint32_t primingFrames, std::uint32_t fadeFrames)
{
    // A prebuffer above the capacity would never fill, and fadeFrames is a divisor.
    if (!std::has_single_bit(capacity) || capacity > largestCapacity || primingFrames == 0 || primingFrames > capacity
        || fadeFrames == 0)
        return nullptr;
    return new ArcadeAudioRing{std::vector<StereoFrame>(capacity), capacity, primingFrames, fadeFrames};
}

void arcade_audio_ring_destroy(ArcadeAudioRing* ring)
{
    delete ring;
}

void arcade_audio_ring_reset(ArcadeAudioRing* ring)
{
    for (auto* counter :
         {&ring->writeIndex, &ring->readIndex, &ring->renderedFrames, &ring->droppedFrames, &ring->underruns})
        counter->store(0, std::memory_order_release);
    ring->playback = {};
}

void arcade_audio_ring_set_muted(ArcadeAudioRing* ring, bool muted)
{
    ring->isMuted.store(muted, std::memory_order_relaxed);
}

void arcade_audio_ring_set_enabled(ArcadeAudioRing* ring, bool enabled)
{
    ring->isEnabled.store(enabled, std::memory_order_release);
}

bool arcade_audio_ring_is_enabled(const ArcadeAudioRing* ring)
{
    return ring->isEnabled.load(std::memory_order_acquire);
}

ArcadeAudioStatistics arcade_audio_ring_stats(const ArcadeAudioRing* ring)
{
    // Reading readIndex first keeps it from being ahead of writeIndex, which would make the
    // difference wrap to a huge number.
    const std::uint32_t read = ring->readIndex.load(std::memory_order_acquire);
    return {
        .buffered = ring->writeIndex.load(std::memory_order_acquire) - read,
        .rendered = ring->renderedFrames.load(std::memory_order_relaxed),
        .dropped = ring->droppedFrames.load(std::memory_order_relaxed),
        .underruns = ring->underruns.load(std::memory_order_relaxed),
    };
}

std::size_t arcade_audio_ring_write(ArcadeAudioRing* ring, const std::int16_t* frames, std::size_t count)
{
    const std::uint32_t first = ring->writeIndex.load(std::memory_order_relaxed);
    // Acquire pairs with the renderer's release: slots counted as room have been read already.
    const std::uint32_t room = ring->capacity - (first - ring->readIndex.load(std::memory_order_acquire));
    const auto stored = std::uint32_t(std::min<std::size_t>(count, room));
    for (std::uint32_t frame = 0; frame < stored; ++frame)
        ring->slot(first + frame) = {frames[2 * frame], frames[2 * frame + 1]};
    ring->writeIndex.store(first + stored, std::memory_order_release);
    // What does not fit is the newest sound, the tail of this write.
    ring->droppedFrames.fetch_add(std::uint32_t(count - stored), std::memory_order_relaxed);
    return stored;
}

bool arcade_audio_ring_render(ArcadeAudioRing* ring, float* left, float* right, std::uint32_t count)
{
    // Several paths write nothing or stop early, so silence has to be there first.
    std::fill_n(left, count, 0.0F);
    std::fill_n(right, count, 0.0F);
    if (arcade_audio_ring_is_enabled(ring))
        renderEnabled(*ring, left, right, count);
    const auto isAudible = [](float sample) { return sample != 0; };
    return std::any_of(left, left + count, isAudible) || std::any_of(right, right + count, isAudible);
}

} // namespace dovan
