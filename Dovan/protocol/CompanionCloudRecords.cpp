#include "Dovan/protocol/CompanionCloudRecords.h"

#include "Dovan/protocol/CompanionEnvelope.h"

namespace dovan::mailboxRecord {

QJsonObject commandFields(const CompanionCommandRequestPayload& request, const QString& deviceID, const QDateTime& now)
{
    return {{targetDeviceID, deviceID},
            {commandID, *json::write(request.requestId)},
            {commandCreatedAt, *json::write(now)},
            {commandExpiresAt, *json::write(now.addSecs(longestCommandLifetime.count()))},
            {commandEnvelope, *json::write(encodeCompanionMessage(request, now).value_or(QByteArray()))}};
}

std::optional<CompanionCommandResultPayload> resultFor(const QUuid& requestID, const QJsonObject& fields)
{
    QByteArray bytes;
    json::read(fields[resultEnvelope], bytes);
    const auto envelope = CompanionRawEnvelope::decode(bytes);
    if (!envelope)
        return std::nullopt;
    const auto result = envelope->decodePayload<CompanionCommandResultPayload>();
    return result && result->requestId == requestID ? std::optional(*result) : std::nullopt;
}

} // namespace dovan::mailboxRecord
