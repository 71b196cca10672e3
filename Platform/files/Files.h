// Writing and retiring files without ever losing what they held.
#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace platform {

/// Replaces the file whole or not at all, readable by its owner only, making its folder if need be.
/// A failure is logged, and described in `reason`. What earlier saves that were killed halfway left beside it a
/// minute ago or more is removed. Safe on any thread.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& contents, QString* reason = nullptr);

/// Removes what saves of the file that were killed halfway left beside it, if it has been there that long. Only the
/// file's one writer may remove them younger, before it starts saving, since they might be another's save under way.
void removeUnfinishedSaves(const QString& path, std::chrono::seconds minimumAge);

/// Renames a file that cannot be understood to a free name beside it, and answers that name.
std::optional<QString> setFileAside(const QString& path);
/// Copies a file that can only partly be understood to a free name beside it, and answers that name.
std::optional<QString> copyFileAside(const QString& path);

} // namespace platform
