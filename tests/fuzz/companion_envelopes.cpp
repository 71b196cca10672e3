// Every message that a nearby peer sends, paired or not, is one JSON envelope.
#include "Dovan/protocol/CompanionCommand.h"
#include "Dovan/protocol/CompanionEnvelope.h"
#include "Dovan/protocol/CompanionLinkPayloads.h"
#include "Dovan/protocol/CompanionStatusSnapshot.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// Takes the envelope through one payload type, there and back. The encoded result is dropped, not
// compared, so a run fails only if decoding or encoding itself does.
template<typename Payload>
void decodeAndRecode(const dovan::CompanionRawEnvelope& envelope)
{
    if (envelope.type != Payload::messageType)
        return;
    // Only a payload that decoded is encoded again, with the peer's own sentAt, so the encoder
    // meets values that a stranger chose.
    if (const auto payload = envelope.decodePayload<Payload>())
        (void)dovan::encodeCompanionMessage(*payload, envelope.sentAt);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // fuzzBytes borrows libFuzzer's buffer without a copy, so nothing that points into it may
    // outlive this call.
    const auto envelope = dovan::CompanionRawEnvelope::decode(fuzzBytes(data, size));
    if (!envelope)
        return 0;
    // Each call returns at once unless the envelope's type is its payload's, so a new payload type
    // is reached only once it has a line here.
    decodeAndRecode<dovan::CompanionPairingRequestPayload>(*envelope);
    decodeAndRecode<dovan::CompanionPairingResponsePayload>(*envelope);
    decodeAndRecode<dovan::CompanionStatusRequestPayload>(*envelope);
    decodeAndRecode<dovan::CompanionHeartbeatPayload>(*envelope);
    decodeAndRecode<dovan::CompanionStatusSnapshotPayload>(*envelope);
    decodeAndRecode<dovan::CompanionCommandRequestPayload>(*envelope);
    decodeAndRecode<dovan::CompanionCommandResultPayload>(*envelope);
    return 0;
}
