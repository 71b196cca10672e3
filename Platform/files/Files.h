// Writing and retiring files without ever losing what they held.
#pragma once

#include <QString>

#include <optional>

namespace platform {

/// Replaces the file whole or not at all, readable by its owner only, making its folder if need be.
/// A failure is logged, and described in `reason`. What earlier saves that were killed halfway left beside it is
/// removed. Safe on any thread.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& contents, QString* reason = nullptr);

/// Renames a file that cannot be understood to a free name beside it, and answers that name.
std::optional<QString> setFileAside(const QString& path);

} // namespace platform
