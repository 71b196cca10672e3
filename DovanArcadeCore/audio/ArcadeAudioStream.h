// The console's sound on its way to the output: a ring of the right size. Copies share it.
#pragma once

#include "DovanArcadeCore/audio/ArcadeAudioRing.h"
#include "DovanArcadeCore/emulator/Emulator.h"

#include <QByteArray>

#include <functional>
#include <memory>

namespace dovan {

class ArcadeAudioStream {
public:
    static constexpr int sampleRate = console::sampleRate;
    /// 250 ms.
    static constexpr std::uint32_t capacityFrames = 8192;
    /// 50 ms.
    static constexpr std::uint32_t primingFrames = 1638;
    /// 4 ms.
    static constexpr std::uint32_t fadeFrames = 131;

    /// Takes an ArcadeFrame's audio, and answers how many frames fitted.
    std::size_t write(const QByteArray& audio) const
    {
        return arcade_audio_ring_write(m_ring.get(), reinterpret_cast<const std::int16_t*>(audio.constData()),
                                       audio.size() / console::bytesPerSampleFrame);
    }

    void setMuted(bool muted) const { arcade_audio_ring_set_muted(m_ring.get(), muted); }
    void setEnabled(bool enabled) const { arcade_audio_ring_set_enabled(m_ring.get(), enabled); }
    bool isEnabled() const { return arcade_audio_ring_is_enabled(m_ring.get()); }
    /// Only while nothing writes and no source node is playing.
    void reset() const { arcade_audio_ring_reset(m_ring.get()); }
    ArcadeAudioStatistics statistics() const { return arcade_audio_ring_stats(m_ring.get()); }

    /// What the sound output calls on its own thread. It keeps the ring alive, and answers false for silence.
    std::function<bool(float* left, float* right, std::uint32_t count)> makeSourceNode() const
    {
        return [ring = m_ring](float* left, float* right, std::uint32_t count) {
            return arcade_audio_ring_render(ring.get(), left, right, count);
        };
    }

private:
    std::shared_ptr<ArcadeAudioRing> m_ring{arcade_audio_ring_create(capacityFrames, primingFrames, fadeFrames),
                                            arcade_audio_ring_destroy};
};

} // namespace dovan
