// What this build is called, its version, and every address that it may contact or open.
#pragma once

#include <QJsonObject>
#include <QUrl>

namespace platform {

class BuildInfo {
public:
    explicit BuildInfo(QJsonObject entries);

    /// info.json among the resources, with the file named by DOVAN_INFO laid over it.
    static const BuildInfo& shared();

    /// Empty when the entry is absent or not a text.
    QString text(const QString& key) const { return m_entries.value(key).toString(); }
    /// Empty when the entry is absent or not an address.
    QUrl url(const QString& key) const;
    QJsonValue value(const QString& key) const { return m_entries.value(key); }

    QString name() const { return text("name"); }
    QString bundleIdentifier() const { return text("bundleIdentifier"); }
    QString version() const { return text("version"); }
    QString build() const { return text("build"); }

private:
    QJsonObject m_entries;
};

} // namespace platform
