// Every release that an application has notes for.
#pragma once

#include "Quillox/notices/releases/AppRelease.h"
#include "Quillox/notices/releases/AppVersion.h"

#include <QMap>

namespace quillox {

class AppReleaseCatalog {
public:
    struct VersionGroup {
        QString version;
        QList<AppRelease> releases;
    };

    explicit AppReleaseCatalog(const QMap<QString, QList<AppReleaseItem>>& releases = {});
    /// Of two releases with one key the later stays.
    static AppReleaseCatalog fromReleaseList(const QList<AppRelease>& releaseList);

    /// Newest first: runs of digits compare by value, whatever the locale.
    QList<AppRelease> releases() const;
    /// The releases that have items, by marketing version, newest first.
    QList<VersionGroup> versionGroups() const;
    QStringList localizationKeys() const;

    /// The release stored under the key, else the notes of the marketing version (by default the key's own),
    /// which then bear the requested key.
    std::optional<AppRelease> release(const QString& key, const std::optional<QString>& marketingVersion = {}) const;
    std::optional<AppRelease> release(const AppVersion& version) const;

    bool operator==(const AppReleaseCatalog&) const = default;

private:
    QMap<QString, AppRelease> m_releasesByKey;
};

} // namespace quillox
