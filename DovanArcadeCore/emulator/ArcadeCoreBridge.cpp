/*
 * Keeps one emulator together with the buffers that it fills. Running a frame refreshes the
 * picture, the samples and their count; the read functions then hand out pointers into the
 * context, which stay valid until it is destroyed but show new contents after the next frame.
 */
#include "DovanArcadeCore/emulator/ArcadeCoreBridge.h"

#include "DovanArcadeCore/emulator/EmulatorProcess.h"

#include <algorithm>
#include <array>

namespace dovan {
namespace {

constexpr std::size_t cartridgeHeaderEnd = 0x150;
constexpr std::size_t maximumSampleFrames = 2048;
// Sets the last of a pixel's four bytes on a little-endian machine: 0x00332211 becomes 0xFF332211,
// in memory 11 22 33 FF.
constexpr std::uint32_t opaque = 0xFF000000;

} // namespace

// Members are destroyed in reverse order, so core goes first, while the picture it draws into
// still exists. Keep it last.
struct ArcadeCoreContext {
    std::array<std::uint32_t, console::screenWidth * console::screenHeight> pixels{};
    std::array<std::int16_t, maximumSampleFrames * console::channels> samples{};
    std::uint64_t sampleCount = 0;
    std::unique_ptr<Emulator> core;
};

ArcadeCoreContext* arcade_core_create(const std::uint8_t* cartridge, std::size_t length)
{
    // 0x150 is 336, so an image of 335 bytes is refused.
    if (!cartridge || length < cartridgeHeaderEnd)
        return nullptr;
    auto context = std::make_unique<ArcadeCoreContext>();
    context->core = EmulatorProcess::launch();
    return context->core && context->core->start({cartridge, length}, context->pixels) ? context.release() : nullptr;
}

void arcade_core_destroy(ArcadeCoreContext* context)
{
    delete context;
}

std::uint64_t arcade_core_run_frame(ArcadeCoreContext* context, std::uint8_t keyMask)
{
    const auto duration = context->core->runFrame(keyMask);
    context->sampleCount = context->core->takeSamples(context->samples);
    for (std::uint32_t& pixel : context->pixels)
        pixel |= opaque;
    return duration.count();
}

const std::uint8_t* arcade_core_pixels(const ArcadeCoreContext* context)
{
    return reinterpret_cast<const std::uint8_t*>(context->pixels.data());
}

const std::int16_t* arcade_core_samples(const ArcadeCoreContext* context)
{
    return context->samples.data();
}

std::uint64_t arcade_core_sample_count(const ArcadeCoreContext* context)
{
    return context->sampleCount;
}

std::size_t arcade_core_save_state_size(const ArcadeCoreContext* context)
{
    return context->core->stateSize();
}

bool arcade_core_save_state(ArcadeCoreContext* context, std::uint8_t* buffer)
{
    return context->core->saveState(buffer);
}

bool arcade_core_load_state(ArcadeCoreContext* context, const std::uint8_t* state, std::size_t length)
{
    // The emulator's call takes no length, so a wrong size has to be stopped here.
    return length == context->core->stateSize() && context->core->loadState(state);
}

std::int64_t arcade_core_battery_size(const ArcadeCoreContext* context)
{
    // An emulator that could not be asked counts as zero too.
    return std::ssize(context->core->battery().value_or(std::vector<std::uint8_t>()));
}

bool arcade_core_save_battery(ArcadeCoreContext* context, std::uint8_t* buffer, std::size_t length)
{
    const auto memory = context->core->battery();
    // A larger buffer is accepted, and its bytes beyond the RAM are left alone.
    if (!memory || length < memory->size())
        return false;
    std::ranges::copy(*memory, buffer);
    return true;
}

void arcade_core_load_battery(ArcadeCoreContext* context, const std::uint8_t* battery, std::size_t length)
{
    context->core->loadBattery({battery, length});
}

} // namespace dovan
