// The JSON document around every companion message, over either transport. See docs/companion-protocol.md.
#pragma once

#include "Dovan/protocol/CompanionMessageType.h"
#include "Dovan/protocol/coding/JsonObjects.h"

#include <QJsonDocument>

namespace dovan {

/// The only version that Dovan writes or acts on.
inline constexpr qint64 companionProtocolVersion = 1;

/// A message to send. Each payload type names its own message type.
template<typename Payload>
struct CompanionEnvelope {
    QDateTime sentAt;
    Payload payload;
    CompanionMessageType type = Payload::messageType;
    qint64 version = companionProtocolVersion;
};

void codeEnvelopeHeader(auto& coder, auto& envelope)
{
    coder.field("type", envelope.type);
    coder.field("version", envelope.version);
    coder.field("sentAt", envelope.sentAt);
}

template<typename Payload>
void codeFields(auto& coder, CompanionEnvelope<Payload>& envelope)
{
    codeEnvelopeHeader(coder, envelope);
    coder.field("payload", envelope.payload);
}

/// The bytes of one message, or nothing when the payload holds a number that is not finite.
template<typename Payload>
std::optional<QByteArray> encodeCompanionMessage(const Payload& payload, const QDateTime& sentAt)
{
    const auto json = json::write(CompanionEnvelope<Payload>{sentAt, payload});
    return json ? std::optional(QJsonDocument(json->toObject()).toJson(QJsonDocument::Compact)) : std::nullopt;
}

using CompanionJSONValue = QJsonValue;

/// A received message whose payload has not been looked at yet.
struct CompanionRawEnvelope {
    CompanionMessageType type{};
    /// Any integer decodes. The receiver compares it with companionProtocolVersion.
    qint64 version = 0;
    QDateTime sentAt;
    CompanionJSONValue payload;

    static Decoded<CompanionRawEnvelope> decode(const QByteArray& data);

    template<typename Payload>
    Decoded<Payload> decodePayload() const
    {
        return json::decode<Payload>(payload);
    }
};

} // namespace dovan
