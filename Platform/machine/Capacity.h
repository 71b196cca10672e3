// How much memory and disk space the machine has, and how much of it is free.
#pragma once

#include <QString>

#include <optional>

namespace platform {

/// The free bytes never exceed the total, and are known only when the total is.
struct Capacity {
    std::optional<qint64> freeBytes;
    std::optional<qint64> totalBytes;

    bool operator==(const Capacity&) const = default;
};

/// Free is what programs could get without swapping, caches included.
Capacity readMemoryCapacity(const QString& memoryInfoPath = "/proc/meminfo");

/// Of the volume that holds the folder. Free is what an ordinary user may still write.
Capacity readStorageCapacity(const QString& folder);

} // namespace platform
