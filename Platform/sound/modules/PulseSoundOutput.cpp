// A playback stream on the PulseAudio or PipeWire server.
#include "Platform/sound/SoundOutput.h"

#include <pulse/pulseaudio.h>

#include <array>
#include <condition_variable>
#include <mutex>

namespace platform {
namespace {

constexpr std::chrono::seconds connectionTimeout{3};
constexpr pa_usec_t latency = 50 * PA_USEC_PER_MSEC;
/// Small requests draw on the source evenly, so that it needs little in reserve.
constexpr pa_usec_t requestLength = 5 * PA_USEC_PER_MSEC;
constexpr std::uint32_t serverDefault = -1;
constexpr int channels = 2;
constexpr std::size_t blockFrames = 256;

class PulseSoundOutput : public SoundOutput {
public:
    ~PulseSoundOutput() override
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_stop(m_loop);
        if (m_stream) {
            pa_stream_set_state_callback(m_stream, nullptr, nullptr);
            pa_stream_unref(m_stream);
        }
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_free(m_loop);
    }

    std::optional<SoundFailure> start(SoundSource source) override
    {
        m_source = std::move(source);
        const int error = connect();
        return error == PA_OK ? std::nullopt : std::optional(SoundFailure{pa_strerror(error), error});
    }

private:
    static PulseSoundOutput& from(void* self) { return *static_cast<PulseSoundOutput*>(self); }

    int connect()
    {
        m_loop = pa_threaded_mainloop_new();
        m_context =
            m_loop ? pa_context_new(pa_threaded_mainloop_get_api(m_loop), qUtf8Printable(m_source.name)) : nullptr;
        if (!m_context)
            return PA_ERR_INTERNAL;
        pa_context_set_state_callback(
            m_context, [](pa_context*, void* self) { from(self).contextChanged(); }, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return pa_context_errno(m_context);
        if (pa_threaded_mainloop_start(m_loop) < 0)
            return PA_ERR_INTERNAL;

        std::unique_lock lock(m_mutex);
        m_settled.wait_for(lock, connectionTimeout, [this] { return m_outcome.has_value(); });
        return m_outcome.value_or(PA_ERR_TIMEOUT);
    }

    void contextChanged()
    {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (!PA_CONTEXT_IS_GOOD(state) || (state == PA_CONTEXT_READY && !openStream()))
            fail();
    }

    bool openStream()
    {
        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, std::uint32_t(m_source.sampleRate), channels};
        m_stream = pa_stream_new(m_context, qUtf8Printable(m_source.name), &format, nullptr);
        if (!m_stream)
            return false;
        pa_stream_set_state_callback(
            m_stream, [](pa_stream*, void* self) { from(self).streamChanged(); }, this);
        pa_stream_set_write_callback(
            m_stream, [](pa_stream*, std::size_t bytes, void* self) { from(self).fill(bytes); }, this);
        const pa_buffer_attr buffer{
            .maxlength = serverDefault,
            .tlength = std::uint32_t(pa_usec_to_bytes(latency, &format)),
            .prebuf = serverDefault,
            .minreq = std::uint32_t(pa_usec_to_bytes(requestLength, &format)),
            .fragsize = serverDefault,
        };
        return pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_EARLY_REQUESTS, nullptr, nullptr) == 0;
    }

    void streamChanged()
    {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            settle(PA_OK);
        else if (!PA_STREAM_IS_GOOD(state))
            fail();
    }

    void fill(std::size_t bytes)
    {
        constexpr std::size_t frameSize = channels * sizeof(float);
        std::array<float, blockFrames> left;
        std::array<float, blockFrames> right;
        std::array<float, blockFrames * channels> interleaved;
        for (std::size_t wanted = bytes / frameSize; wanted > 0;) {
            const std::size_t count = std::min(wanted, blockFrames);
            m_source.render(left.data(), right.data(), count);
            // Scaled here, because the stream's volume on the server is the user's to set.
            for (std::size_t frame = 0; frame < count; ++frame) {
                interleaved[channels * frame] = left[frame] * m_source.volume;
                interleaved[channels * frame + 1] = right[frame] * m_source.volume;
            }
            pa_stream_write(m_stream, interleaved.data(), count * frameSize, nullptr, 0, PA_SEEK_RELATIVE);
            wanted -= count;
        }
    }

    void fail()
    {
        const int error = pa_context_errno(m_context);
        settle(error == PA_OK ? PA_ERR_UNKNOWN : error);
        m_source.lost();
    }

    void settle(int outcome)
    {
        const std::scoped_lock lock(m_mutex);
        m_outcome = outcome;
        m_settled.notify_one();
    }

    SoundSource m_source;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;

    std::mutex m_mutex;
    std::condition_variable m_settled;
    std::optional<int> m_outcome;
};

} // namespace
} // namespace platform

DOVAN_MODULE(platform::SoundOutput, platform::PulseSoundOutput)
