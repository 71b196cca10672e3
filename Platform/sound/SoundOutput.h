// Plays stereo sound that it pulls from a callback, on the user's default output, for as long as it lives.
#pragma once

#include "Platform/loading/Module.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

struct SoundSource {
    /// What the desktop's mixer calls it.
    QString name;
    int sampleRate = 0;
    float volume = 1;
    // Both are called on the output's own thread, and never after its destructor has returned.
    std::function<void(float* left, float* right, std::uint32_t count)> render;
    /// The sound has stopped for good. A change of device is no loss: the sound moves along.
    std::function<void()> lost;
};

struct SoundFailure {
    QString description;
    int code = 0;
};

/// Making, starting and destroying one can all block, so keep them off the main thread.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Through PulseAudio's client library, which PipeWire serves too. Null when that cannot be loaded.
    static std::unique_ptr<SoundOutput> system() { return loadModule<SoundOutput>("sound-output"); }

    /// Once only. Returns when the sound plays, or with the reason why it will not.
    virtual std::optional<SoundFailure> start(SoundSource source) = 0;
};

} // namespace platform
