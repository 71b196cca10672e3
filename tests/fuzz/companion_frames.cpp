// What a nearby peer sends arrives as a stream of framed messages, cut wherever the network cuts it.
#include "Platform/network/MessageFrames.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr qsizetype limit = 64 * 1024;
    const QByteArray stream = fuzzBytes(data, size);
    // The first byte says where the stream is cut into reads.
    const qsizetype step = size ? 1 + data[0] % 64 : 1;
    QByteArray buffer;
    QByteArray reframed;
    for (qsizetype at = 0; at < stream.size(); at += step) {
        buffer += stream.mid(at, step);
        for (auto frame = platform::takeMessageFrame(buffer, limit);
             frame.kind == platform::MessageFrame::Kind::complete; frame = platform::takeMessageFrame(buffer, limit)) {
            if (frame.message.isEmpty() || frame.message.size() > limit)
                __builtin_trap();
            reframed += platform::framedMessage(frame.message);
        }
    }
    // Whatever was taken was exactly what came, in order.
    if (!stream.startsWith(reframed))
        __builtin_trap();
    return 0;
}
