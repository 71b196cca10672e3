#include "Dovan/companion/relay/CompanionCloudMailbox.h"

#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/protocol/CompanionEnvelope.h"
#include "Dovan/protocol/CompanionWireTexts.h"

namespace dovan {
namespace {

using Verdict = MailboxCommandCheck::Verdict;

template<typename T>
std::optional<T> fieldOf(const QJsonObject& fields, const char* key)
{
    T value{};
    if (!fields.contains(QLatin1String(key)) || !json::read(fields[QLatin1String(key)], value))
        return std::nullopt;
    return value;
}

/// The lifetime check: not stamped too far in this computer's future, short-lived, and not over yet.
bool isWithinLifetime(const QJsonObject& fields, const QDateTime& now)
{
    const auto createdAt = fieldOf<QDateTime>(fields, mailboxRecord::commandCreatedAt);
    const auto expiresAt = fieldOf<QDateTime>(fields, mailboxRecord::commandExpiresAt);
    if (!createdAt || !expiresAt)
        return false;
    return *createdAt <= now.addSecs(companionClockAllowance.count()) && *expiresAt > *createdAt
        && createdAt->msecsTo(*expiresAt) <= std::chrono::milliseconds(mailboxRecord::longestCommandLifetime).count()
        && *expiresAt > now;
}

std::optional<QString> rejectionOf(const MailboxCommandCheck& check, const CompanionRawEnvelope& envelope,
                                   const QJsonObject& fields, const QString& deviceID, const QDateTime& now)
{
    if (check.request.requestId != check.requestID)
        return "Mailbox command ID does not match the command envelope";
    if (fieldOf<QString>(fields, mailboxRecord::targetDeviceID) != deviceID)
        return wireText::relayTargetMismatch;
    if (envelope.version != companionProtocolVersion)
        return "Companion protocol version mismatch";
    if (!isWithinLifetime(fields, now))
        return wireText::relayCommandExpired;
    if (!check.request.hasValidParameters())
        return "Cloud command parameters are invalid";
    if (check.request.command == CompanionCommand::toggleDovan)
        return wireText::relayToggleUnavailable;
    return std::nullopt;
}

} // namespace

MailboxCommandCheck checkMailboxCommand(const QJsonObject& fields, const QString& deviceID, const QDateTime& now)
{
    MailboxCommandCheck check;
    const auto commandID = fieldOf<QString>(fields, mailboxRecord::commandID);
    if (!commandID || !json::read(*commandID, check.requestID))
        return check;
    check.commandID = *commandID;
    const auto processed = fieldOf<QString>(fields, mailboxRecord::processedCommandID);
    if (processed && processed->compare(*commandID, Qt::CaseInsensitive) == 0)
        return check;

    check.verdict = Verdict::discard;
    const auto bytes = fieldOf<QByteArray>(fields, mailboxRecord::commandEnvelope);
    if (!bytes)
        return check;
    const auto envelope = CompanionRawEnvelope::decode(*bytes);
    if (!envelope)
        return check;
    if (envelope->type != CompanionMessageType::commandRequest) {
        check.retriesDiscard = true;
        return check;
    }
    const auto request = envelope->decodePayload<CompanionCommandRequestPayload>();
    if (!request)
        return check;

    check.request = *request;
    const auto rejection = rejectionOf(check, *envelope, fields, deviceID, now);
    check.verdict = rejection ? Verdict::reject : Verdict::accept;
    check.rejection = rejection.value_or(QString());
    return check;
}

} // namespace dovan
