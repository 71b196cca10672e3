// The default sink's volume through PulseAudio's client library, on a main loop of its own that runs only while
// a call waits for the server.
#include "Platform/sound/VolumeControl.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/volume.h>

#include <chrono>
#include <cmath>
#include <functional>

namespace platform {
namespace {

constexpr auto defaultSink = "@DEFAULT_SINK@";
constexpr std::chrono::milliseconds patience{300};

class Connection {
public:
    Connection()
        : m_loop(pa_mainloop_new())
        , m_context(m_loop ? pa_context_new(pa_mainloop_get_api(m_loop), "Dovan") : nullptr)
    {
    }

    ~Connection()
    {
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop)
            pa_mainloop_free(m_loop);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool open()
    {
        if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        return runUntil([this] {
                   const auto state = pa_context_get_state(m_context);
                   return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
               })
            && pa_context_get_state(m_context) == PA_CONTEXT_READY;
    }

    /// Runs the loop until the operation is done, or gives up on it.
    bool finish(pa_operation* operation)
    {
        if (!operation)
            return false;
        const bool isDone = runUntil([operation] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
        if (!isDone)
            pa_operation_cancel(operation);
        pa_operation_unref(operation);
        return isDone;
    }

    pa_context* context() const { return m_context; }

private:
    bool runUntil(const std::function<bool()>& isDone)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!isDone()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            if (pa_mainloop_prepare(m_loop, 10'000) < 0 || pa_mainloop_poll(m_loop) < 0
                || pa_mainloop_dispatch(m_loop) < 0)
                return false;
        }
        return true;
    }

    pa_mainloop* m_loop;
    pa_context* m_context;
};

struct SinkReading {
    std::optional<pa_cvolume> volume;
    bool isMuted = false;
};

std::optional<SinkReading> readSink(Connection& connection)
{
    SinkReading reading;
    const auto received = [](pa_context*, const pa_sink_info* info, int isLast, void* data) {
        auto& reading = *static_cast<SinkReading*>(data);
        if (isLast == 0 && info) {
            reading.volume = info->volume;
            reading.isMuted = info->mute != 0;
        }
    };
    if (!connection.finish(pa_context_get_sink_info_by_name(connection.context(), defaultSink, received, &reading))
        || !reading.volume || reading.volume->channels == 0)
        return std::nullopt;
    return reading;
}

bool succeeded(Connection& connection, pa_operation* operation, bool& success)
{
    return connection.finish(operation) && success;
}

void recordSuccess(pa_context*, int success, void* data)
{
    *static_cast<bool*>(data) = success != 0;
}

class PulseVolumeControl final : public VolumeControl {
public:
    std::optional<OutputVolume> read() override
    {
        Connection connection;
        const auto sink = connection.open() ? readSink(connection) : std::nullopt;
        if (!sink)
            return std::nullopt;
        OutputVolume volume{{}, sink->isMuted};
        for (unsigned channel = 0; channel < sink->volume->channels; ++channel)
            volume.levels << std::clamp(double(sink->volume->values[channel]) / PA_VOLUME_NORM, 0.0, 1.0);
        return volume;
    }

    bool write(const QList<double>& levels, std::optional<bool> isMuted) override
    {
        Connection connection;
        const auto sink = connection.open() ? readSink(connection) : std::nullopt;
        if (!sink || qsizetype(sink->volume->channels) != levels.size())
            return false;
        pa_cvolume volume = *sink->volume;
        for (unsigned channel = 0; channel < volume.channels; ++channel)
            volume.values[channel] = pa_volume_t(std::lround(std::clamp(levels[channel], 0.0, 1.0) * PA_VOLUME_NORM));

        bool success = false;
        if (!succeeded(
                connection,
                pa_context_set_sink_volume_by_name(connection.context(), defaultSink, &volume, recordSuccess, &success),
                success))
            return false;
        if (!isMuted)
            return true;
        success = false;
        return succeeded(
            connection,
            pa_context_set_sink_mute_by_name(connection.context(), defaultSink, *isMuted, recordSuccess, &success),
            success);
    }
};

} // namespace
} // namespace platform

DOVAN_MODULE(platform::VolumeControl, platform::PulseVolumeControl)
