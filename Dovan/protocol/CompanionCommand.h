// What a companion can ask Dovan to do, and the answer that it gets.
#pragma once

#include "Dovan/protocol/CompanionMessageType.h"
#include "Dovan/protocol/DeepUnlockCoding.h"

#include <QUuid>

#include <optional>

namespace dovan {

enum class CompanionCommand {
    toggleDovan,
    enableDovan,
    disableDovan,
    setDuration,
    enableDeepControl,
    disableDeepControl,
    enableClosedLidMode,
    disableClosedLidMode,
    enableAllowDisplaySleep,
    disableAllowDisplaySleep,
    requestStatus,
    deepUnlock,
    lockMac,
    openDirectDownload,
    setOutputVolume,
    setDisplayBrightness,
};

constexpr auto rawValues(CompanionCommand)
{
    return std::array{
        "toggleDovan",
        "enableDovan",
        "disableDovan",
        "setDuration",
        "enableDeepControl",
        "disableDeepControl",
        "enableClosedLidMode",
        "disableClosedLidMode",
        "enableAllowDisplaySleep",
        "disableAllowDisplaySleep",
        "requestStatus",
        "deepUnlock",
        "lockMac",
        "openDirectDownload",
        "setOutputVolume",
        "setDisplayBrightness",
    };
}

struct CompanionDurationSelection {
    /// 0 to 7 are the presets and 8 is indefinite.
    static constexpr qint64 customIndex = 9;

    qint64 intervalIndex = 0;
    /// Only with the custom index.
    std::optional<qint64> customDurationSeconds;

    bool isValid() const;
    bool operator==(const CompanionDurationSelection&) const = default;
};

struct CompanionCommandRequestPayload {
    static constexpr auto messageType = CompanionMessageType::commandRequest;

    CompanionCommand command = CompanionCommand::requestStatus;
    QUuid requestId;
    std::optional<CompanionDurationSelection> durationSelection;
    std::optional<DeepUnlockProof> unlockProof;
    std::optional<double> outputVolumeLevel;
    std::optional<double> displayBrightnessLevel;

    /// Whether the request carries its command's own parameter, in range, and no other.
    bool hasValidParameters() const;
};

struct CompanionCommandResultPayload {
    static constexpr auto messageType = CompanionMessageType::commandResult;

    QUuid requestId;
    CompanionCommand command = CompanionCommand::requestStatus;
    bool success = false;
    QString message;
};

void codeFields(auto& coder, CompanionDurationSelection& selection)
{
    coder.field("intervalIndex", selection.intervalIndex);
    coder.field("customDurationSeconds", selection.customDurationSeconds);
}

// Commands spell it "requestId" and pairing messages "requestID". Companions rely on both.

void codeFields(auto& coder, CompanionCommandRequestPayload& request)
{
    coder.field("command", request.command);
    coder.field("requestId", request.requestId);
    coder.field("durationSelection", request.durationSelection);
    coder.field("unlockProof", request.unlockProof);
    coder.field("outputVolumeLevel", request.outputVolumeLevel);
    coder.field("displayBrightnessLevel", request.displayBrightnessLevel);
}

void codeFields(auto& coder, CompanionCommandResultPayload& result)
{
    coder.field("requestId", result.requestId);
    coder.field("command", result.command);
    coder.field("success", result.success);
    coder.field("message", result.message);
}

} // namespace dovan
