// Plain functions over one emulated console. They fix its formats and check every length, which the emulator doesn't.
// A context may be used on any thread, by one at a time.
#pragma once

#include "DovanArcadeCore/emulator/Emulator.h"

namespace dovan {

struct ArcadeCoreContext;

/// A console at power-on, or null when the image is shorter than a cartridge header or there is no emulator.
/// It starts straight in the game: there is no boot image.
ArcadeCoreContext* arcade_core_create(const std::uint8_t* cartridge, std::size_t length);
/// The only function that accepts null.
void arcade_core_destroy(ArcadeCoreContext* context);

/// Runs one video frame and answers its emulated duration in nanoseconds. The mask has the bits of ArcadeInput.
std::uint64_t arcade_core_run_frame(ArcadeCoreContext* context, std::uint8_t keyMask);
/// The last frame's picture, in rows from the top: red, green, blue and 255 for each pixel.
const std::uint8_t* arcade_core_pixels(const ArcadeCoreContext* context);
/// The last frame's sound, left and right in turn.
const std::int16_t* arcade_core_samples(const ArcadeCoreContext* context);
/// In pairs, at most 2048.
std::uint64_t arcade_core_sample_count(const ArcadeCoreContext* context);

std::size_t arcade_core_save_state_size(const ArcadeCoreContext* context);
/// False when the emulator could not be asked.
bool arcade_core_save_state(ArcadeCoreContext* context, std::uint8_t* buffer);
/// False, with nothing changed, for a state of another size or one that the emulator finds damaged.
bool arcade_core_load_state(ArcadeCoreContext* context, const std::uint8_t* state, std::size_t length);

/// Zero for a cartridge without RAM.
std::int64_t arcade_core_battery_size(const ArcadeCoreContext* context);
/// False when the buffer is too small or the emulator could not be asked.
bool arcade_core_save_battery(ArcadeCoreContext* context, std::uint8_t* buffer, std::size_t length);
/// Takes as much as the cartridge's RAM holds.
void arcade_core_load_battery(ArcadeCoreContext* context, const std::uint8_t* battery, std::size_t length);

} // namespace dovan
