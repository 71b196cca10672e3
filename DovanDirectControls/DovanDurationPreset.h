// The ten durations to choose from. A preset's ordinal is the "interval index" that is stored and sent.
#pragma once

#include <QString>

#include <array>
#include <chrono>
#include <optional>

namespace dovan {

enum class DovanDurationPreset {
    fiveMinutes,
    tenMinutes,
    fifteenMinutes,
    thirtyMinutes,
    oneHour,
    fourHours,
    eightHours,
    twelveHours,
    indefinite,
    custom,
};

struct DurationPresetInfo {
    DovanDurationPreset preset;
    const char* rawValue;
    /// Its name in links, commands and the control state.
    const char* deepLinkIdentifier;
    /// Untranslated.
    const char* title;
    /// Zero for the last two.
    std::chrono::minutes length;
};

inline constexpr auto durationPresets = [] {
    using namespace std::chrono_literals;
    using enum DovanDurationPreset;
    return std::to_array<DurationPresetInfo>({
        {fiveMinutes, "fiveMinutes", "5m", "5 Minutes", 5min},
        {tenMinutes, "tenMinutes", "10m", "10 Minutes", 10min},
        {fifteenMinutes, "fifteenMinutes", "15m", "15 Minutes", 15min},
        {thirtyMinutes, "thirtyMinutes", "30m", "30 Minutes", 30min},
        {oneHour, "oneHour", "1h", "1 Hour", 1h},
        {fourHours, "fourHours", "4h", "4 Hours", 4h},
        {eightHours, "eightHours", "8h", "8 Hours", 8h},
        {twelveHours, "twelveHours", "12h", "12 Hours", 12h},
        {indefinite, "indefinite", "indefinite", "Indefinite", {}},
        {custom, "custom", "custom", "Custom", {}},
    });
}();

constexpr int intervalIndex(DovanDurationPreset preset)
{
    return static_cast<int>(preset);
}

inline constexpr int indefiniteIntervalIndex = intervalIndex(DovanDurationPreset::indefinite);
inline constexpr int customIntervalIndex = intervalIndex(DovanDurationPreset::custom);
inline constexpr int minimumCustomHours = 1;
inline constexpr int maximumCustomHours = 24;
/// What the popover and the settings offer at most, and so what commands, links and the bus take.
inline constexpr std::chrono::seconds longestCustomDuration = std::chrono::hours(maximumCustomHours);

std::optional<DovanDurationPreset> presetAtIndex(qint64 index);
/// By deep-link identifier or raw value, exactly.
std::optional<DovanDurationPreset> presetNamed(const QString& name);
/// "custom" for an index that is no preset's.
QString durationPresetIdentifier(qint64 index);

int clampedCustomHours(qint64 hours);
/// Negative parts count as zero. Nothing when the total is zero or does not fit.
std::optional<qint64> customDurationSeconds(qint64 hours, qint64 minutes, qint64 seconds);
/// Whether a custom time may be kept: from one second to the longest custom time. Every road that sets one asks
/// this, so that none takes what the others refuse.
constexpr bool isAllowedCustomDuration(qint64 seconds)
{
    return seconds >= 1 && seconds <= longestCustomDuration.count();
}

} // namespace dovan
