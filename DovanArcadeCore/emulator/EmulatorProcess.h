// The emulator, run by a program of its own while a game is open.
#pragma once

#include "DovanArcadeCore/emulator/Emulator.h"

#include <memory>

namespace platform {
class HelperProcess;
}

namespace dovan {

/// The emulator's library brings in some 180 others (video and sound encoders, speech voices, TLS), which once loaded
/// would stay in Dovan for good: several of them can never be unloaded. In a program of its own they go with it when
/// the game closes, and Dovan is back to its size in the tray. A frame costs one round trip over a local socket.
///
/// When the program has gone, frames are empty and the state and RAM are refused.
class EmulatorProcess : public Emulator {
public:
    /// Null when the program cannot be started.
    static std::unique_ptr<Emulator> launch();
    ~EmulatorProcess() override;

    bool start(std::span<const std::uint8_t> cartridge, std::span<std::uint32_t> picture) override;
    std::chrono::nanoseconds runFrame(std::uint8_t keyMask) override;
    std::size_t takeSamples(std::span<std::int16_t> interleaved) override;
    std::size_t stateSize() const override { return m_stateSize; }
    bool saveState(std::uint8_t* state) override;
    bool loadState(const std::uint8_t* state) override;
    std::optional<std::vector<std::uint8_t>> battery() override;
    void loadBattery(std::span<const std::uint8_t> battery) override;

private:
    explicit EmulatorProcess(std::unique_ptr<platform::HelperProcess> process);

    /// Our end of the socket, or -1 once the program has gone.
    int channel() const;
    /// Gives the program up once a request or its answer has failed. Answers false.
    bool lost();

    std::unique_ptr<platform::HelperProcess> m_process;
    std::span<std::uint32_t> m_picture;
    std::vector<std::int16_t> m_samples;
    std::size_t m_stateSize = 0;
};

} // namespace dovan
