// The two records through which the cloud relay speaks. See docs/companion-protocol.md.
#pragma once

#include "Dovan/protocol/CompanionCommand.h"
#include "Dovan/protocol/CompanionEnvelope.h"

#include <QDateTime>
#include <QJsonObject>

#include <chrono>

namespace dovan {

inline constexpr auto companionCloudContainer = "iCloud.com.pellworth.Dovan";

/// The payload of the envelope that a record's field holds, if it is one of that kind.
template<typename Payload>
std::optional<Payload> enclosedPayload(const QJsonValue& field)
{
    QByteArray bytes;
    json::read(field, bytes);
    const auto envelope = CompanionRawEnvelope::decode(bytes);
    if (!envelope || envelope->type != Payload::messageType)
        return std::nullopt;
    return envelope->decodePayload<Payload>();
}

/// Written by Dovan alone.
namespace statusRecord {

inline constexpr auto type = "DovanCompanionMacStatus";
inline constexpr auto namePrefix = "mac-status-v1-";

inline constexpr auto deviceID = "deviceID";
inline constexpr auto name = "name";
inline constexpr auto lastSeen = "lastSeen";
inline constexpr auto revision = "revision";
inline constexpr auto protocolVersion = "protocolVersion";
inline constexpr auto available = "available";
inline constexpr auto snapshot = "snapshot";

} // namespace statusRecord

/// Holds one command at a time, and then its result.
namespace mailboxRecord {

inline constexpr auto type = "DovanCompanionCommandMailbox";
inline constexpr auto namePrefix = "mac-mailbox-v1-";
inline constexpr std::chrono::seconds longestCommandLifetime{30};

inline constexpr auto targetDeviceID = "targetDeviceID";
inline constexpr auto commandID = "commandID";
inline constexpr auto commandCreatedAt = "commandCreatedAt";
inline constexpr auto commandExpiresAt = "commandExpiresAt";
inline constexpr auto commandEnvelope = "commandEnvelope";
inline constexpr auto processedCommandID = "processedCommandID";
inline constexpr auto resultEnvelope = "resultEnvelope";

/// What a companion lays over the mailbox to send a command, which may then run for the longest lifetime.
QJsonObject commandFields(const CompanionCommandRequestPayload& request, const QString& deviceID, const QDateTime& now);
/// The result that the mailbox holds for a request, if any.
std::optional<CompanionCommandResultPayload> resultFor(const QUuid& requestID, const QJsonObject& fields);

} // namespace mailboxRecord

} // namespace dovan
