/*
 * Finds presets by index or name in the durationPresets table, and limits or adds up custom times.
 */
#include "DovanDirectControls/DovanDurationPreset.h"

#include <QtNumeric>

#include <algorithm>

namespace dovan {

std::optional<DovanDurationPreset> presetAtIndex(qint64 index)
{
    if (index < 0 || index >= std::ssize(durationPresets))
        return std::nullopt;
    // The index is a table row, so the rows must stay in the enum's order.
    return durationPresets[index].preset;
}

std::optional<DovanDurationPreset> presetNamed(const QString& name)
{
    for (const auto& info : durationPresets) {
        if (name == info.deepLinkIdentifier || name == info.rawValue)
            return info.preset;
    }
    return std::nullopt;
}

QString durationPresetIdentifier(qint64 index)
{
    return durationPresets[presetAtIndex(index) ? index : customIntervalIndex].deepLinkIdentifier;
}

int clampedCustomHours(qint64 hours)
{
    return int(std::clamp<qint64>(hours, minimumCustomHours, maximumCustomHours));
}

std::optional<qint64> customDurationSeconds(qint64 hours, qint64 minutes, qint64 seconds)
{
    qint64 total = 0;
    // Each step turns the total into the next smaller unit before adding: 1 h 30 min 0 s goes 1,
    // 90, 5400.
    for (const qint64 part : {hours, minutes, seconds}) {
        if (qMulOverflow<qint64>(total, 60, &total) || qAddOverflow(total, std::max<qint64>(part, 0), &total))
            return std::nullopt;
    }
    return total > 0 ? std::optional(total) : std::nullopt;
}

} // namespace dovan
