// The framing of the nearby link: each message is a 4-byte big-endian length and that many bytes.
#pragma once

#include <QByteArray>

namespace platform {

inline constexpr qsizetype messageHeaderSize = 4;

struct MessageFrame {
    enum class Kind {
        /// The buffer holds no whole message yet.
        incomplete,
        /// An empty message, or one over the limit: the stream cannot be trusted any further.
        invalid,
        complete,
    };

    Kind kind = Kind::incomplete;
    QByteArray message;
};

/// Takes the first whole message off the front of what has arrived.
MessageFrame takeMessageFrame(QByteArray& buffer, qsizetype maxMessageBytes);

QByteArray framedMessage(const QByteArray& message);

} // namespace platform
