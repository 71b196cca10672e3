// The bytes that libFuzzer hands a target, as Qt's types.
#pragma once

#include <QByteArray>

#include <cstdint>

inline QByteArray fuzzBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}
