// The notes of one release.
#pragma once

#include "Quillox/notices/releases/AppReleaseItem.h"

namespace quillox {

struct AppRelease {
    /// Such as "2.3.0 (45)", or a bare marketing version.
    QString releaseKey;
    QList<AppReleaseItem> items;

    /// The key's first word.
    QString marketingVersion() const;
    /// The digits between the key's last parentheses.
    std::optional<QString> buildNumber() const;
    int itemCount() const { return int(items.size()); }
    bool hasItems() const { return !items.isEmpty(); }

    bool operator==(const AppRelease&) const = default;
};

} // namespace quillox
