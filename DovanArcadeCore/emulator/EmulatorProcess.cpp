/*
 * Stands in for the emulator by passing calls over a socket to the helper program. A method writes
 * its request and arguments, then reads any answer in the exact order in which the program sends
 * it. A failure may leave the stream halfway through an answer, so lost() drops the process for
 * good instead of trying again, and later requests fail at their first send. start() comes first,
 * since it sets the picture and the state size that other methods rely on.
 */
#include "DovanArcadeCore/emulator/EmulatorProcess.h"

#include "DovanArcadeCore/emulator/EmulatorChannel.h"
#include "Platform/loading/HelperProcess.h"

#include <QLoggingCategory>

#include <algorithm>

namespace dovan {
namespace {
Q_LOGGING_CATEGORY(logEmulator, "com.pellworth.Dovan.Emulator")

using namespace emulator_channel;

bool request(int socket, Request request)
{
    return send(socket, request);
}

} // namespace

std::unique_ptr<Emulator> EmulatorProcess::launch()
{
    auto process = platform::HelperProcess::start(programName);
    return process ? std::unique_ptr<Emulator>(new EmulatorProcess(std::move(process))) : nullptr;
}

EmulatorProcess::EmulatorProcess(std::unique_ptr<platform::HelperProcess> process)
    : m_process(std::move(process))
{
}

EmulatorProcess::~EmulatorProcess() = default;

int EmulatorProcess::channel() const
{
    return m_process ? m_process->socket() : -1;
}

// May be called again after a loss: the warning is logged just the first time. The state size is
// kept.
bool EmulatorProcess::lost()
{
    if (m_process)
        qCWarning(logEmulator, "The emulator's program has gone.");
    m_process.reset();
    return false;
}

bool EmulatorProcess::start(std::span<const std::uint8_t> cartridge, std::span<std::uint32_t> picture)
{
    m_picture = picture;
    const int socket = channel();
    bool isOn = false;
    std::uint64_t stateSize = 0;
    if (!request(socket, Request::start) || !sendBytes(socket, cartridge) || !receive(socket, isOn))
        return lost();
    // The size follows only a yes; waiting for it after a refusal would block. A refusal is no
    // loss, so the program is kept.
    if (isOn && !receive(socket, stateSize))
        return lost();
    m_stateSize = stateSize;
    return isOn;
}

std::chrono::nanoseconds EmulatorProcess::runFrame(std::uint8_t keyMask)
{
    const int socket = channel();
    std::int64_t nanoseconds = 0;
    std::uint64_t sampleFrames = 0;
    // The count is checked before it sizes the buffer: 549 sample frames make 1098 values, or 2196
    // bytes.
    const bool answered = request(socket, Request::runFrame) && send(socket, keyMask) && receive(socket, nanoseconds)
        && receiveAll(socket, m_picture.data(), m_picture.size_bytes()) && receive(socket, sampleFrames)
        && sampleFrames <= maximumSampleFrames;
    if (answered) {
        m_samples.resize(sampleFrames * console::channels);
        if (receiveAll(socket, m_samples.data(), m_samples.size() * sizeof(std::int16_t)))
            return std::chrono::nanoseconds(nanoseconds);
    }
    lost();
    m_samples.clear();
    // The frame pacer keeps the console's pace through frames that took no time.
    return {};
}

std::size_t EmulatorProcess::takeSamples(std::span<std::int16_t> interleaved)
{
    // Counts whole pairs: 1098 values against room for 4096 give 549 frames.
    const std::size_t frames = std::min(m_samples.size(), interleaved.size()) / console::channels;
    std::copy_n(m_samples.begin(), frames * console::channels, interleaved.begin());
    m_samples.clear();
    return frames;
}

bool EmulatorProcess::saveState(std::uint8_t* state)
{
    const int socket = channel();
    std::vector<std::uint8_t> saved;
    // The caller's buffer is m_stateSize bytes long, so an answer of another length must not be
    // copied into it.
    if (!request(socket, Request::saveState) || !receiveBytes(socket, saved, largestBytes)
        || saved.size() != m_stateSize)
        return lost();
    std::ranges::copy(saved, state);
    return true;
}

bool EmulatorProcess::loadState(const std::uint8_t* state)
{
    const int socket = channel();
    bool isLoaded = false;
    if (!request(socket, Request::loadState) || !sendBytes(socket, {state, m_stateSize}) || !receive(socket, isLoaded))
        return lost();
    return isLoaded;
}

std::optional<std::vector<std::uint8_t>> EmulatorProcess::battery()
{
    const int socket = channel();
    std::vector<std::uint8_t> memory;
    if (!request(socket, Request::battery) || !receiveBytes(socket, memory, largestBytes)) {
        lost();
        return std::nullopt;
    }
    return memory;
}

void EmulatorProcess::loadBattery(std::span<const std::uint8_t> battery)
{
    const int socket = channel();
    // No answer comes back, so a program that fails while taking the RAM is noticed at the next
    // request.
    if (!request(socket, Request::loadBattery) || !sendBytes(socket, battery))
        lost();
}

} // namespace dovan
