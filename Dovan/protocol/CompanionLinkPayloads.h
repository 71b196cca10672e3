// The messages that exist only on the nearby link: pairing, the status request and the heartbeat.
#pragma once

#include "Dovan/protocol/CompanionMessageType.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace dovan {

struct CompanionPairingRequestPayload {
    static constexpr auto messageType = CompanionMessageType::pairingRequest;

    std::optional<QUuid> requestID;
    QString deviceName;
    /// Shown on both devices, for the user to compare.
    std::optional<QString> pairingCode;
    /// The companion's secret. Never log it.
    QString trustToken;
    /// Sent, with either value, by companions that keep one token for good.
    std::optional<bool> hasExistingPairing;
};

struct CompanionPairingResponsePayload {
    static constexpr auto messageType = CompanionMessageType::pairingResponse;

    std::optional<QUuid> requestID;
    bool approved = false;
    std::optional<QString> reason;
    std::optional<QString> trustToken;
};

struct CompanionStatusRequestPayload {
    static constexpr auto messageType = CompanionMessageType::statusRequest;
};

struct CompanionHeartbeatPayload {
    static constexpr auto messageType = CompanionMessageType::heartbeat;

    qint64 connectedPeerCount = 0;
};

void codeFields(auto& coder, CompanionPairingRequestPayload& request)
{
    coder.field("requestID", request.requestID);
    coder.field("deviceName", request.deviceName);
    coder.field("pairingCode", request.pairingCode);
    coder.field("trustToken", request.trustToken);
    coder.field("hasExistingPairing", request.hasExistingPairing);
}

void codeFields(auto& coder, CompanionPairingResponsePayload& response)
{
    coder.field("requestID", response.requestID);
    coder.field("approved", response.approved);
    coder.field("reason", response.reason);
    coder.field("trustToken", response.trustToken);
}

void codeFields(auto&, CompanionStatusRequestPayload&) {}

void codeFields(auto& coder, CompanionHeartbeatPayload& heartbeat)
{
    coder.field("connectedPeerCount", heartbeat.connectedPeerCount);
}

} // namespace dovan
