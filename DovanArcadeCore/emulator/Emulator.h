// What the bridge needs of an emulator library. The library is loaded as a module by a program of its own, which runs
// while a game is open (EmulatorProcess.h).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dovan {

/// The emulated console's picture and sound.
namespace console {
inline constexpr int screenWidth = 160;
inline constexpr int screenHeight = 144;
inline constexpr int bytesPerPixel = 4;
inline constexpr int sampleRate = 32768;
inline constexpr int channels = 2;
inline constexpr int bytesPerSampleFrame = channels * sizeof(std::int16_t);
} // namespace console

class Emulator {
public:
    virtual ~Emulator() = default;

    /// Inserts the cartridge and powers on. The emulator draws into `picture` for as long as it lives.
    virtual bool start(std::span<const std::uint8_t> cartridge, std::span<std::uint32_t> picture) = 0;

    /// Runs to the next vertical blank and answers the emulated time that took. The picture's alpha is undefined.
    virtual std::chrono::nanoseconds runFrame(std::uint8_t keyMask) = 0;
    /// Moves the sound made so far into `interleaved`, dropping what does not fit. Answers the sample frames stored.
    virtual std::size_t takeSamples(std::span<std::int16_t> interleaved) = 0;

    // Both buffers are stateSize() bytes long.
    virtual std::size_t stateSize() const = 0;
    /// False when the emulator could not be asked.
    virtual bool saveState(std::uint8_t* state) = 0;
    virtual bool loadState(const std::uint8_t* state) = 0;

    /// A copy of the cartridge's RAM, which is no part of a state: empty when it has none, absent when the emulator
    /// could not be asked.
    virtual std::optional<std::vector<std::uint8_t>> battery() = 0;
    /// Takes as much as the cartridge's RAM holds.
    virtual void loadBattery(std::span<const std::uint8_t> battery) = 0;
};

} // namespace dovan
