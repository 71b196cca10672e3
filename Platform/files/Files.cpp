#include "Platform/files/Files.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {
Q_LOGGING_CATEGORY(logFiles, "dovan.files")

/// Older than any save that is still under way.
constexpr std::chrono::seconds unfinishedSaveAge = std::chrono::minutes(1);

/// Hidden beside the file, and named so that nobody's own file is ever taken for one.
QString unfinishedSavePrefix(const QFileInfo& target)
{
    return '.' + target.fileName() + ".saving-";
}

QString freeAsideName(const QString& path)
{
    QString aside = path + ".unreadable";
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = path + ".unreadable-" + QString::number(number);
    return aside;
}

/// A link is followed, so that it stays a link.
QFileInfo targetOf(const QString& path)
{
    const QFileInfo given(path);
    return QFileInfo(given.isSymLink() && given.exists() ? given.canonicalFilePath() : path);
}

/// A save that was killed halfway leaves its new contents under a name of its own.
void removeUnfinishedSavesOf(const QFileInfo& target, std::chrono::seconds minimumAge)
{
    const QRegularExpression unfinished(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(unfinishedSavePrefix(target)) + "[A-Za-z0-9]{6}"));
    const auto before = QDateTime::currentDateTimeUtc().addSecs(-minimumAge.count());
    for (QDirIterator each(target.path(), QDir::Files | QDir::Hidden); each.hasNext();) {
        const QFileInfo file(each.next());
        if (unfinished.match(file.fileName()).hasMatch() && file.lastModified().toUTC() <= before)
            QFile::remove(file.filePath());
    }
}

bool writeAll(int descriptor, const QByteArray& contents)
{
    for (qsizetype done = 0; done < contents.size();) {
        const auto written = ::write(descriptor, contents.constData() + done, size_t(contents.size() - done));
        if (written < 0 && errno != EINTR)
            return false;
        done += std::max<qsizetype>(written, 0);
    }
    return true;
}

/// The new contents go to disk under another name first, so that the rename leaves the old file or the new one.
std::optional<QString> replaceFile(const QFileInfo& target, const QByteArray& contents)
{
    QByteArray temporary = QFile::encodeName(target.dir().filePath(unfinishedSavePrefix(target) + "XXXXXX"));
    const int descriptor = ::mkstemp(temporary.data()); // readable by its owner only
    if (descriptor < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    ::close(descriptor);
    if (!written || ::rename(temporary.constData(), QFile::encodeName(target.filePath()).constData()) != 0) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.constData());
        return QString::fromLocal8Bit(std::strerror(error));
    }
    // The rename itself lasts only once the folder is on disk too.
    if (const int folder = ::open(QFile::encodeName(target.path()).constData(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return std::nullopt;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& contents, QString* reason)
{
    // A file that its owner made read-only stays as it is.
    const QFileInfo target = targetOf(path);
    QDir().mkpath(target.path());
    const auto failure = target.exists() && !target.isWritable() ? std::optional(QObject::tr("The file is read-only."))
                                                                 : replaceFile(target, contents);
    if (failure) {
        qCWarning(logFiles) << "Cannot write" << path << *failure;
        if (reason)
            *reason = *failure;
        return false;
    }
    removeUnfinishedSavesOf(target, unfinishedSaveAge);
    return true;
}

void removeUnfinishedSaves(const QString& path, std::chrono::seconds minimumAge)
{
    removeUnfinishedSavesOf(targetOf(path), minimumAge);
}

std::optional<QString> setFileAside(const QString& path)
{
    const QString aside = freeAsideName(path);
    return QDir().rename(path, aside) ? std::optional(aside) : std::nullopt;
}

std::optional<QString> copyFileAside(const QString& path)
{
    const QString aside = freeAsideName(path);
    return QFile::copy(path, aside) ? std::optional(aside) : std::nullopt;
}

} // namespace platform
