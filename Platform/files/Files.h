// Writing and retiring files without ever losing what they held.
#pragma once

#include <QString>

#include <map>
#include <optional>

namespace platform {

/// Small values kept with a file but apart from its contents, by name. They are extended attributes of the user's
/// namespace, so a file system without those, or a copy that leaves them behind, keeps none.
using FileAttributes = std::map<QByteArray, QByteArray>;

/// Replaces the file whole or not at all, readable by its owner only, making its folder if need be. The attributes
/// are the new file's from the start; one that the file system refuses is only logged.
/// A failure is logged, and described in `reason`. What earlier saves that were killed halfway left beside it is
/// removed. Safe on any thread.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& contents, QString* reason = nullptr,
                                       const FileAttributes& attributes = {});

/// Nothing when the file has no attribute of that name.
std::optional<QByteArray> fileAttribute(const QString& path, const QByteArray& name);

/// Renames a file that cannot be understood to a free name beside it, and answers that name.
std::optional<QString> setFileAside(const QString& path);

} // namespace platform
