/*
 * Finds each file by name in one folder. A cartridge image is read on first use and then kept in a
 * map that copies of the object share under a mutex, while the licence is read afresh on each
 * call. The identifier is hashed from the kept image, so it matches the bytes that romData()
 * returns.
 */
#include "DovanArcadeCore/catalog/ArcadeResources.h"

#include "DovanArcadeCore/catalog/ArcadeError.h"
#include "Platform/resources/Resources.h"

#include <QCryptographicHash>
#include <QFile>

namespace dovan {
namespace {
/// Twice the largest cartridge, and a hundred times a save.
constexpr qint64 maximumFileSize = 16 * 1024 * 1024;
} // namespace

QByteArray readArcadeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ArcadeError::file(file.errorString());
    // Checked before reading, so an oversized file never costs its memory; exactly 16777216 bytes
    // still pass.
    if (file.size() > maximumFileSize)
        throw ArcadeError::file(ArcadeError::tr("The file is too large."));
    QByteArray contents = file.read(file.size());
    if (file.error() != QFile::NoError)
        throw ArcadeError::file(file.errorString());
    return contents;
}

ArcadeResources::ArcadeResources()
    : ArcadeResources(platform::resourcePath("arcade"))
{
}

ArcadeResources::ArcadeResources(QString folder)
    : m_folder(std::move(folder))
{
}

QByteArray ArcadeResources::romData(ArcadeGame game) const
{
    const QString path = m_folder + '/' + game.rawValue() + ".gbc";
    // Held through the read as well, so two threads asking for the same image cannot both read it.
    const std::scoped_lock lock(m_images->mutex);
    if (const auto known = m_images->byPath.find(path); known != m_images->byPath.end())
        return known->second;
    if (!QFile::exists(path))
        throw ArcadeError::missingResource();
    // A failed read throws before anything is stored, so the next call tries again.
    return m_images->byPath.emplace(path, readArcadeFile(path)).first->second;
}

QString ArcadeResources::cartridgeID(ArcadeGame game) const
{
    return QCryptographicHash::hash(romData(game), QCryptographicHash::Sha256).toHex();
}

std::optional<QString> ArcadeResources::coverPath(ArcadeGame game) const
{
    const QString path = m_folder + '/' + game.rawValue() + "-cover.png";
    return QFile::exists(path) ? std::optional(path) : std::nullopt;
}

QString ArcadeResources::licenseText() const
{
    try {
        return QString::fromUtf8(readArcadeFile(m_folder + "/mGBA-LICENSE.txt"));
    } catch (const ArcadeError&) {
        return "mGBA © Jeffrey Pfau — Mozilla Public License 2.0";
    }
}

} // namespace dovan
