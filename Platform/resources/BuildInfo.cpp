#include "Platform/resources/BuildInfo.h"

#include "Platform/resources/Resources.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(logInfo, "dovan.info")

QJsonObject readEntries(const QString& path)
{
    QFile file(path);
    const auto document = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    if (!document.isObject())
        qCWarning(logInfo) << "Cannot read build information from" << path;
    return document.object();
}

QJsonObject installedEntries()
{
    auto entries = readEntries(resourcePath("info.json"));
    if (const auto path = qEnvironmentVariable("DOVAN_INFO"); !path.isEmpty()) {
        const auto overlay = readEntries(path);
        for (const auto& key : overlay.keys())
            entries.insert(key, overlay.value(key));
    }
    return entries;
}

} // namespace

BuildInfo::BuildInfo(QJsonObject entries)
    : m_entries(std::move(entries))
{
}

const BuildInfo& BuildInfo::shared()
{
    static const BuildInfo info(installedEntries());
    return info;
}

QUrl BuildInfo::url(const QString& key) const
{
    const QUrl address(text(key), QUrl::StrictMode);
    return address.isValid() ? address : QUrl();
}

} // namespace platform
