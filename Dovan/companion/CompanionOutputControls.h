// The output volume and display brightness that companions show and set. Levels run from 0 to 1.
#pragma once

#include "Platform/machine/Backlight.h"
#include "Platform/sound/VolumeControl.h"

namespace dovan {

/// The one level that stands for all channels: 0 while muted, else their mean.
std::optional<double> outputVolumeLevel(const platform::OutputVolume& volume);

/// The channels after setting the level: each moves by the same amount, so the balance stays, except that 0 silences
/// every channel.
QList<double> channelLevels(const platform::OutputVolume& volume, double level);

class CompanionOutputControls {
public:
    using VolumeLoader = std::function<std::unique_ptr<platform::VolumeControl>()>;

    /// The sound server's library loads on first use. A loader that gives null leaves the volume missing.
    CompanionOutputControls(VolumeLoader loadVolume, platform::Backlight backlight);

    std::optional<double> readOutputVolumeLevel() const;
    /// Refuses a level that is not a number from 0 to 1, touching nothing.
    bool setOutputVolumeLevel(double level) const;
    std::optional<double> readDisplayBrightnessLevel() const;
    QCoro::Task<bool> setDisplayBrightnessLevel(double level) const;

private:
    platform::VolumeControl* volume() const;

    VolumeLoader m_loadVolume;
    mutable std::unique_ptr<platform::VolumeControl> m_volume;
    mutable bool m_isVolumeLoaded = false;
    platform::Backlight m_backlight;
};

} // namespace dovan
