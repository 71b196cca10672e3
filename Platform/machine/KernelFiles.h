// Reads the one-value files of /sys and /proc. For Platform/ only.
#pragma once

#include <QFile>

#include <optional>

namespace platform {

/// Empty when the file cannot be read.
inline QByteArray readKernelText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

inline std::optional<qint64> readKernelNumber(const QString& path)
{
    bool isNumber = false;
    const qint64 number = readKernelText(path).toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace platform
