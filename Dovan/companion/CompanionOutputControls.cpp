#include "Dovan/companion/CompanionOutputControls.h"

#include <cmath>
#include <numeric>

namespace dovan {
namespace {

bool isLevel(double level)
{
    return std::isfinite(level) && level >= 0 && level <= 1;
}

double mean(const QList<double>& levels)
{
    return std::accumulate(levels.begin(), levels.end(), 0.0) / double(levels.size());
}

} // namespace

std::optional<double> outputVolumeLevel(const platform::OutputVolume& volume)
{
    if (volume.levels.isEmpty())
        return std::nullopt;
    return volume.isMuted ? 0.0 : mean(volume.levels);
}

QList<double> channelLevels(const platform::OutputVolume& volume, double level)
{
    QList<double> levels;
    const double average = mean(volume.levels);
    for (const double own : volume.levels)
        levels << (level == 0 ? 0.0 : std::clamp(level - average + own, 0.0, 1.0));
    return levels;
}

CompanionOutputControls::CompanionOutputControls(VolumeLoader loadVolume, platform::Backlight backlight)
    : m_loadVolume(std::move(loadVolume))
    , m_backlight(std::move(backlight))
{
}

platform::VolumeControl* CompanionOutputControls::volume() const
{
    if (!std::exchange(m_isVolumeLoaded, true) && m_loadVolume)
        m_volume = m_loadVolume();
    return m_volume.get();
}

std::optional<double> CompanionOutputControls::readOutputVolumeLevel() const
{
    const auto reading = volume() ? volume()->read() : std::nullopt;
    return reading ? outputVolumeLevel(*reading) : std::nullopt;
}

bool CompanionOutputControls::setOutputVolumeLevel(double level) const
{
    if (!isLevel(level) || !volume())
        return false;
    const auto reading = volume()->read();
    if (!reading || reading->levels.isEmpty())
        return false;
    // Setting 0 leaves the mute alone, and any other level is to be heard.
    const std::optional<bool> mute = level > 0 && reading->isMuted ? std::optional(false) : std::nullopt;
    return volume()->write(channelLevels(*reading, level), mute);
}

std::optional<double> CompanionOutputControls::readDisplayBrightnessLevel() const
{
    return m_backlight.level();
}

QCoro::Task<bool> CompanionOutputControls::setDisplayBrightnessLevel(double level) const
{
    if (!isLevel(level))
        co_return false;
    co_return co_await m_backlight.setLevel(level);
}

} // namespace dovan
