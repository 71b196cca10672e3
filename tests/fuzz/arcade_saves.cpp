// Saved games are files in the user's folder, which a crash, a full disk or another version may have left behind.
#include "DovanArcadeCore/engine/ArcadeSnapshot.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto snapshot = dovan::ArcadeSnapshot::fromJson(fuzzBytes(data, size));
    // What was read must be written back as it was.
    if (snapshot && dovan::ArcadeSnapshot::fromJson(snapshot->toJson()) != snapshot)
        __builtin_trap();
    return 0;
}
