// How Dovan and the emulator's own program talk over their socket. Needs no Qt, as that program links none.
//
// Each request is a Request byte and its arguments; each is answered at once, in order. Numbers go as they lie in
// memory, since both ends are built together, and byte strings as their 64-bit length and then their bytes.
#pragma once

#include "DovanArcadeCore/emulator/Emulator.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <type_traits>

namespace dovan::emulator_channel {

/// The name of the program, beside the modules, and the file on which it finds its end of the socket.
inline constexpr auto programName = "arcade-emulator";
inline constexpr int programSocket = 3;

/// The most sample frames that one video frame answers; a frame makes about 549.
inline constexpr std::size_t maximumSampleFrames = 2048;

enum class Request : std::uint8_t {
    /// The cartridge, as a byte string. Answers true once the console is on, and then the 64-bit size of its states;
    /// false when the emulator refuses it.
    start,
    /// The key mask. Answers the frame's emulated nanoseconds, its picture and its sound: the sample frame count, and
    /// then the samples.
    runFrame,
    /// Answers the state, as a byte string.
    saveState,
    /// The state, as a byte string. Answers whether the emulator took it.
    loadState,
    /// Answers the cartridge's RAM, as a byte string.
    battery,
    /// The RAM, as a byte string. Answers nothing.
    loadBattery,
};

/// Both false once the other end has gone.
inline bool sendAll(int socket, const void* data, std::size_t length)
{
    const auto* bytes = static_cast<const char*>(data);
    while (length > 0) {
        // Never SIGPIPE: a program that has gone is an error to report, not a reason to end.
        const ssize_t sent = ::send(socket, bytes, length, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        length -= std::size_t(sent);
    }
    return true;
}

inline bool receiveAll(int socket, void* data, std::size_t length)
{
    auto* bytes = static_cast<char*>(data);
    while (length > 0) {
        const ssize_t received = ::read(socket, bytes, length);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0)
            return false;
        bytes += received;
        length -= std::size_t(received);
    }
    return true;
}

template<typename Number>
requires std::is_trivially_copyable_v<Number>
bool send(int socket, const Number& number)
{
    return sendAll(socket, &number, sizeof number);
}

template<typename Number>
requires std::is_trivially_copyable_v<Number>
bool receive(int socket, Number& number)
{
    return receiveAll(socket, &number, sizeof number);
}

inline bool sendBytes(int socket, std::span<const std::uint8_t> bytes)
{
    return send(socket, std::uint64_t(bytes.size())) && sendAll(socket, bytes.data(), bytes.size());
}

/// Refuses more than `limit` bytes, which only a broken peer would send.
inline bool receiveBytes(int socket, std::vector<std::uint8_t>& bytes, std::uint64_t limit)
{
    std::uint64_t length = 0;
    if (!receive(socket, length) || length > limit)
        return false;
    bytes.resize(length);
    return receiveAll(socket, bytes.data(), length);
}

/// A cartridge, a state or a RAM: the largest is a cartridge of 8 MB.
inline constexpr std::uint64_t largestBytes = 16 << 20;

} // namespace dovan::emulator_channel
