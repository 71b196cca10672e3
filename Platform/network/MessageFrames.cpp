/*
 * Cuts length-prefixed messages off a receive buffer, which changes only when a whole message is
 * taken, and builds the same framing for sending.
 */
#include "Platform/network/MessageFrames.h"

#include <QtEndian>

namespace platform {

MessageFrame takeMessageFrame(QByteArray& buffer, qsizetype maxMessageBytes)
{
    if (buffer.size() < messageHeaderSize)
        return {};
    const auto length = qFromBigEndian<quint32>(buffer.constData());
    // Checked before the body is awaited, so an oversized announcement is refused after four
    // bytes.
    if (length == 0 || length > quint64(maxMessageBytes))
        return {MessageFrame::Kind::invalid};
    // A length of 5 needs 9 bytes here.
    if (buffer.size() < messageHeaderSize + qsizetype(length))
        return {};
    MessageFrame frame{MessageFrame::Kind::complete, buffer.mid(messageHeaderSize, length)};
    buffer.remove(0, messageHeaderSize + length);
    return frame;
}

QByteArray framedMessage(const QByteArray& message)
{
    QByteArray framed(messageHeaderSize, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(message.size()), framed.data());
    return framed + message;
}

} // namespace platform
