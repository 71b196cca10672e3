#include "Dovan/protocol/CompanionEnvelope.h"

namespace dovan {

Decoded<CompanionRawEnvelope> CompanionRawEnvelope::decode(const QByteArray& data)
{
    using Result = Decoded<CompanionRawEnvelope>;

    const auto document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return Result::failure("The data is not a JSON object");

    CompanionRawEnvelope envelope;
    json::ObjectReader reader(document.object());
    codeEnvelopeHeader(reader, envelope);
    if (!reader.error().isEmpty())
        return Result::failure(reader.error());

    // Unlike other required values this one may be null: a status request has nothing to say.
    envelope.payload = document["payload"];
    if (envelope.payload.isUndefined())
        return Result::failure("The value of \"payload\" is missing");
    return {{envelope}, {}};
}

} // namespace dovan
