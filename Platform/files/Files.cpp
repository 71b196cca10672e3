#include "Platform/files/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

namespace platform {
namespace {
Q_LOGGING_CATEGORY(logFiles, "dovan.files")
}

bool writeFileAtomically(const QString& path, const QByteArray& contents, QString* reason)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        && file.write(contents) == contents.size() && file.commit();
    if (!written)
        qCWarning(logFiles) << "Cannot write" << path << file.errorString();
    if (!written && reason)
        *reason = file.errorString();
    return written;
}

std::optional<QString> setFileAside(const QString& path)
{
    QString aside = path + ".unreadable";
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = path + ".unreadable-" + QString::number(number);
    return QDir().rename(path, aside) ? std::optional(aside) : std::nullopt;
}

} // namespace platform
