// The Game Boy Color, emulated by libmgba.
#include "DovanArcadeCore/emulator/Emulator.h"
#include "Platform/loading/Module.h"

// The library's structures change shape with its build flags, so these must come before its other headers.
#include <mgba/flags.h>

#include <mgba-util/vfs.h>
#include <mgba/core/blip_buf.h>
#include <mgba/core/core.h>
#include <mgba/core/log.h>
#include <mgba/core/timing.h>
#include <mgba/gb/core.h>
#include <mgba/internal/gb/memory.h>

#include <algorithm>
#include <bit>
#include <mutex>

namespace dovan {
namespace {

constexpr int fullVolume = 0x100;
/// Sample frames that the library may hold between two reads; a video frame makes about 549.
constexpr std::size_t soundBufferFrames = 4096;
/// Its timeline counts at the console's double speed.
constexpr std::int64_t ticksPerCycle = 2;

void silenceLog()
{
    // Static because the library keeps the pointer for as long as it may log.
    static mLogger silent{.log = [](mLogger*, int, mLogLevel, const char*, va_list) {}};
    static std::once_flag once;
    std::call_once(once, mLogSetDefaultLogger, &silent);
}

// start() must have succeeded before the other calls, which use m_core unchecked.
class MgbaEmulator : public Emulator {
public:
    ~MgbaEmulator() override
    {
        if (!m_core)
            return;
        // The configuration lies inside the core, which deinit() frees, so it has to go first.
        mCoreConfigDeinit(&m_core->config);
        m_core->deinit(m_core);
    }

    bool start(std::span<const std::uint8_t> cartridge, std::span<std::uint32_t> picture) override
    {
        silenceLog();
        mCore* core = GBCoreCreate();
        if (!core || !core->init(core)) {
            // A core that failed to initialise just gets its memory freed, and free() accepts
            // null. m_core stays null, so the destructor has nothing to do.
            std::free(core);
            return false;
        }
        m_core = core;
        // The model has to be settled before reset() brings the console up.
        configure();
        m_core->setVideoBuffer(m_core, picture.data(), console::screenWidth);
        if (!m_core->loadROM(m_core, VFileMemChunk(cartridge.data(), cartridge.size())))
            return false;
        m_core->reset(m_core);
        m_core->setAudioBufferSize(m_core, soundBufferFrames);
        // Each channel is resampled from the core's clock to the output rate: 4194304 Hz to 32768
        // Hz is 128 clocks a sample.
        for (int channel = 0; channel < console::channels; ++channel)
            blip_set_rates(m_core->getAudioChannel(m_core, channel), m_core->frequency(m_core), console::sampleRate);
        return true;
    }

    // Rotating by four swaps the halves of the key mask: 0x81 becomes 0x18.
    std::chrono::nanoseconds runFrame(std::uint8_t keyMask) override
    {
        // The library has the buttons in the low half and the directions in the high one.
        m_core->setKeys(m_core, std::rotl(keyMask, 4));
        const std::uint32_t before = mTimingCurrentTime(m_core->timing);
        m_core->runFrame(m_core);
        // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF0 to 0x10 is 0x20
        // ticks.
        const std::uint32_t ticks = mTimingCurrentTime(m_core->timing) - before;
        // The product is 64 bits wide, so no tick count overflows it. A frame of 140448 ticks at
        // 4194304 Hz gives 140448 × 10^9 / 8388608 = 16742706 ns.
        return std::chrono::nanoseconds(ticks * std::nano::den / (ticksPerCycle * m_core->frequency(m_core)));
    }

    std::size_t takeSamples(std::span<std::int16_t> interleaved) override
    {
        int count = 0;
        for (int channel = 0; channel < console::channels; ++channel) {
            blip_t* sound = m_core->getAudioChannel(m_core, channel);
            // In stereo mode this writes every second slot, so the left channel fills 0, 2, 4 and
            // the right one 1, 3, 5.
            count = blip_read_samples(sound, &interleaved[channel], int(interleaved.size() / console::channels), true);
            // A remainder left in the buffer would delay the sound of later frames.
            if (blip_samples_avail(sound) > 0)
                blip_clear(sound);
        }
        return count;
    }

    std::size_t stateSize() const override { return m_core->stateSize(m_core); }
    bool saveState(std::uint8_t* state) override { return m_core->saveState(m_core, state); }
    bool loadState(const std::uint8_t* state) override { return m_core->loadState(m_core, state); }

    std::optional<std::vector<std::uint8_t>> battery() override
    {
        const auto memory = cartridgeRam();
        return std::vector(memory.begin(), memory.end());
    }

    void loadBattery(std::span<const std::uint8_t> battery) override
    {
        const auto memory = cartridgeRam();
        // A shorter save leaves the rest of the RAM as it is.
        std::copy_n(battery.begin(), std::min(battery.size(), memory.size()), memory.begin());
    }

private:
    // A view of the live RAM, so battery() has to copy it and loadBattery() writes straight
    // through. Without RAM the span is empty, and both copy nothing.
    std::span<std::uint8_t> cartridgeRam()
    {
        std::size_t size = 0;
        auto* memory = static_cast<std::uint8_t*>(m_core->getMemoryBlock(m_core, GB_REGION_EXTERNAL_RAM, &size));
        return {memory, memory ? size : 0};
    }

    /// Nothing is read from the user's own mGBA settings.
    void configure()
    {
        mCoreInitConfig(m_core, nullptr);
        // Whatever model the cartridge's header suggests, the console is a Color.
        for (const char* option : {"gb.model", "sgb.model", "cgb.model", "cgb.hybridModel", "cgb.sgbModel"})
            mCoreConfigSetValue(&m_core->config, option, "CGB");
        mCoreConfigSetIntValue(&m_core->config, "sgb.borders", 0);
        mCoreConfigSetIntValue(&m_core->config, "allowOpposingDirections", 1);
        m_core->opts.volume = fullVolume;
        m_core->opts.useBios = false;
        // Comes last, as it applies settings stored above.
        m_core->loadConfig(m_core, &m_core->config);
    }

    mCore* m_core = nullptr;
};

} // namespace
} // namespace dovan

// The program that loads this module casts what it creates straight to Emulator*, so the interface
// named here must be that one.
DOVAN_MODULE(dovan::Emulator, dovan::MgbaEmulator)
