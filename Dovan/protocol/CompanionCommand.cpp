#include "Dovan/protocol/CompanionCommand.h"

#include "DovanDirectControls/DovanDurationPreset.h"

namespace dovan {
namespace {

bool isLevel(const std::optional<double>& level)
{
    return level && *level >= 0 && *level <= 1;
}

} // namespace

bool CompanionDurationSelection::isValid() const
{
    if (!customDurationSeconds)
        return intervalIndex >= 0 && intervalIndex <= customIndex;
    return intervalIndex == customIndex && isAllowedCustomDuration(*customDurationSeconds);
}

bool CompanionCommandRequestPayload::hasValidParameters() const
{
    const int count = durationSelection.has_value() + unlockProof.has_value() + outputVolumeLevel.has_value()
        + displayBrightnessLevel.has_value();
    switch (command) {
    case CompanionCommand::setDuration: return count == 1 && durationSelection && durationSelection->isValid();
    case CompanionCommand::deepUnlock: return count == 1 && unlockProof;
    case CompanionCommand::setOutputVolume: return count == 1 && isLevel(outputVolumeLevel);
    case CompanionCommand::setDisplayBrightness: return count == 1 && isLevel(displayBrightnessLevel);
    default: return count == 0;
    }
}

} // namespace dovan
