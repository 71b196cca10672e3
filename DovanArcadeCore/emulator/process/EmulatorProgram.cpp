// The emulator's own program: loads the emulator module and answers Dovan's requests on its socket until Dovan
// closes it (EmulatorChannel.h). It links no Qt and none of Dovan's libraries, so that it starts quickly.
#include "DovanArcadeCore/emulator/EmulatorChannel.h"

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

using namespace dovan;
using namespace dovan::emulator_channel;

namespace {

/// The module lies beside this program.
std::unique_ptr<Emulator> loadEmulator()
{
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    std::string module(path.data(), length > 0 ? std::size_t(length) : 0);
    module = module.substr(0, module.rfind('/') + 1) + "emulator.so";
    void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto create = library ? reinterpret_cast<void* (*)()>(dlsym(library, "dovanCreateModule")) : nullptr;
    if (!create) {
        std::fprintf(stderr, "arcade-emulator: %s\n", dlerror());
        return nullptr;
    }
    return std::unique_ptr<Emulator>(static_cast<Emulator*>(create()));
}

class Server {
public:
    explicit Server(std::unique_ptr<Emulator> emulator)
        : m_emulator(std::move(emulator))
    {
    }

    /// False once Dovan has gone or sent what no request is.
    bool answer(Request request)
    {
        switch (request) {
        case Request::start: return start();
        case Request::runFrame: return runFrame();
        case Request::saveState: {
            std::vector<std::uint8_t> state(m_emulator->stateSize());
            return m_emulator->saveState(state.data()) && sendBytes(socket, state);
        }
        case Request::loadState: {
            std::vector<std::uint8_t> state;
            return receiveBytes(socket, state, largestBytes)
                && send(socket, state.size() == m_emulator->stateSize() && m_emulator->loadState(state.data()));
        }
        case Request::battery: return sendBytes(socket, m_emulator->battery().value_or(std::vector<std::uint8_t>()));
        case Request::loadBattery: {
            std::vector<std::uint8_t> battery;
            if (!receiveBytes(socket, battery, largestBytes))
                return false;
            m_emulator->loadBattery(battery);
            return true;
        }
        }
        return false;
    }

private:
    static constexpr int socket = programSocket;

    bool start()
    {
        if (!receiveBytes(socket, m_cartridge, largestBytes))
            return false;
        // The emulator reads the cartridge from this buffer for as long as it runs, so it is never replaced.
        const bool isOn = !m_isStarted && m_emulator->start(m_cartridge, m_picture);
        m_isStarted = true;
        return send(socket, isOn) && (!isOn || send(socket, std::uint64_t(m_emulator->stateSize())));
    }

    bool runFrame()
    {
        std::uint8_t keyMask = 0;
        if (!receive(socket, keyMask))
            return false;
        const std::int64_t nanoseconds = m_emulator->runFrame(keyMask).count();
        const std::uint64_t frames = m_emulator->takeSamples(m_samples);
        return send(socket, nanoseconds) && sendAll(socket, m_picture.data(), sizeof m_picture) && send(socket, frames)
            && sendAll(socket, m_samples.data(), frames * console::bytesPerSampleFrame);
    }

    std::unique_ptr<Emulator> m_emulator;
    std::vector<std::uint8_t> m_cartridge;
    bool m_isStarted = false;
    std::array<std::uint32_t, console::screenWidth * console::screenHeight> m_picture{};
    std::array<std::int16_t, maximumSampleFrames * console::channels> m_samples{};
};

} // namespace

int main()
{
    std::unique_ptr<Emulator> emulator = loadEmulator();
    if (!emulator)
        return 1;
    Server server(std::move(emulator));
    // Dovan closes the socket when the game closes, and the system does when Dovan ends.
    Request request{};
    while (receive(programSocket, request)) {
        if (!server.answer(request))
            return 1;
    }
    return 0;
}
