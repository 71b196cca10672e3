#include "Dovan/protocol/CompanionCloudRecords.h"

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
    const auto result = enclosedPayload<CompanionCommandResultPayload>(fields[resultEnvelope]);
    return result && result->requestId == requestID ? result : std::nullopt;
}

} // namespace dovan::mailboxRecord
