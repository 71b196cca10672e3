// A lock-free ring of stereo frames between one producer, which writes in bursts, and one consumer, the sound output.
// It waits for a prebuffer before it plays, ramps its gain instead of switching it, and fades out when it runs dry.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dovan {

struct ArcadeAudioRing;

struct ArcadeAudioStatistics {
    std::uint32_t buffered = 0;
    std::uint32_t rendered = 0;
    std::uint32_t dropped = 0;
    std::uint32_t underruns = 0;
};

/// An enabled ring, or null unless the capacity is a power of two below 2^31, the prebuffer fits and neither is zero.
ArcadeAudioRing* arcade_audio_ring_create(std::uint32_t capacity, std::uint32_t primingFrames,
                                          std::uint32_t fadeFrames);
void arcade_audio_ring_destroy(ArcadeAudioRing* ring);
/// Empties the ring but leaves it muted or disabled. Neither a write nor a render may be running.
void arcade_audio_ring_reset(ArcadeAudioRing* ring);

// From any thread. A muted ring drains in silence; a disabled one keeps its frames.
void arcade_audio_ring_set_muted(ArcadeAudioRing* ring, bool muted);
void arcade_audio_ring_set_enabled(ArcadeAudioRing* ring, bool enabled);
bool arcade_audio_ring_is_enabled(const ArcadeAudioRing* ring);
ArcadeAudioStatistics arcade_audio_ring_stats(const ArcadeAudioRing* ring);

/// The producer's side. Answers how many of the interleaved frames fitted; the rest are dropped.
std::size_t arcade_audio_ring_write(ArcadeAudioRing* ring, const std::int16_t* frames, std::size_t count);
/// The consumer's side: never blocks or allocates. Fills both outputs, and answers whether anything is audible.
bool arcade_audio_ring_render(ArcadeAudioRing* ring, float* left, float* right, std::uint32_t count);

} // namespace dovan
