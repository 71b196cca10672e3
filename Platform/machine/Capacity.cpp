#include "Platform/machine/Capacity.h"

#include "Platform/machine/KernelFiles.h"

#include <QLoggingCategory>

#include <sys/statvfs.h>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(logCapacity, "dovan.capacity")

Capacity checked(std::optional<qint64> free, std::optional<qint64> total)
{
    if (!total || *total < 1)
        return {};
    return {free ? std::optional(std::clamp<qint64>(*free, 0, *total)) : std::nullopt, total};
}

/// The bytes of a line such as "MemTotal:  16318412 kB".
std::optional<qint64> memoryEntry(const QByteArrayList& lines, const QByteArray& label)
{
    for (const QByteArray& line : lines) {
        bool isNumber = false;
        if (line.startsWith(label)) {
            const qint64 kibibytes = line.simplified().split(' ').value(1).toLongLong(&isNumber);
            return isNumber ? std::optional(kibibytes * 1024) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

Capacity readMemoryCapacity(const QString& memoryInfoPath)
{
    const auto lines = readKernelText(memoryInfoPath).split('\n');
    return checked(memoryEntry(lines, "MemAvailable:"), memoryEntry(lines, "MemTotal:"));
}

Capacity readStorageCapacity(const QString& folder)
{
    struct statvfs volume {};
    if (statvfs(QFile::encodeName(folder).constData(), &volume) != 0) {
        const QString reason = qt_error_string();
        qCWarning(logCapacity).noquote() << "Unable to read volume storage status:" << reason;
        return {};
    }
    return checked(qint64(volume.f_bavail * volume.f_frsize), qint64(volume.f_blocks * volume.f_frsize));
}

} // namespace platform
