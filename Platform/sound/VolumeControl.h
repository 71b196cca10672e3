// The volume of the user's default output: each channel's level, and whether it is muted.
#pragma once

#include "Platform/loading/Module.h"

#include <QList>

#include <optional>

namespace platform {

struct OutputVolume {
    /// One per channel, from 0 (silent) to 1 (the output's normal full volume). Amplification reads as 1.
    QList<double> levels;
    bool isMuted = false;
};

/// Each call talks to the sound server afresh and waits for it at most a fraction of a second.
class VolumeControl {
public:
    virtual ~VolumeControl() = default;

    /// Through PulseAudio's client library, which PipeWire serves too. Null when that cannot be loaded.
    static std::unique_ptr<VolumeControl> system() { return loadModule<VolumeControl>("volume-control"); }

    /// Nothing without a server or a default output.
    virtual std::optional<OutputVolume> read() = 0;
    /// Sets every channel, in the order that read() gave, and then the mute when one is given.
    virtual bool write(const QList<double>& levels, std::optional<bool> isMuted) = 0;
};

} // namespace platform
