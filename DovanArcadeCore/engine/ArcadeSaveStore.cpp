#include "DovanArcadeCore/engine/ArcadeSaveStore.h"

#include "DovanArcadeCore/catalog/ArcadeError.h"
#include "Platform/files/Files.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>

namespace dovan {
namespace {

constexpr qsizetype digestSize = 32;

/// The state as the emulator wrote it. Earlier versions ended it with its digest, which the core no longer takes.
QByteArray withoutDigest(const QByteArray& state)
{
    const bool endsInDigest = state.size() > digestSize
        && state.last(digestSize) == QCryptographicHash::hash(state.chopped(digestSize), QCryptographicHash::Sha256);
    return endsInDigest ? state.chopped(digestSize) : state;
}

} // namespace

ArcadeSaveStore::ArcadeSaveStore(const QString& directory, ArcadeResources resources)
    : m_directory(directory.isEmpty()
                      ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/DovanArcade"
                      : directory)
    , m_resources(std::move(resources))
{
}

QString ArcadeSaveStore::filePath(ArcadeGame game) const
{
    return m_directory + '/' + game.rawValue() + ".json";
}

std::optional<ArcadeSnapshot> ArcadeSaveStore::load(ArcadeGame game) const
{
    const QString path = filePath(game);
    // Saves go one at a time, on the store's executor, so nothing of this process is saving now.
    platform::removeUnfinishedSaves(path, std::chrono::seconds(0));
    if (!QFileInfo::exists(path))
        return std::nullopt;
    auto snapshot = ArcadeSnapshot::fromJson(readArcadeFile(path));
    if (!snapshot)
        throw ArcadeError::file(ArcadeError::tr("The file is not a saved session."));
    if (snapshot->gameID != game.rawValue())
        throw ArcadeError::incompatibleSave();
    // Whether the state can be used is the core's to check, when it restores it: a copy from a backup is as good.
    snapshot->state = withoutDigest(snapshot->state);
    return snapshot;
}

void ArcadeSaveStore::save(const ArcadeSnapshot& snapshot, ArcadeGame game) const
{
    if (snapshot.gameID != game.rawValue() || snapshot.cartridgeID != m_resources.cartridgeID(game))
        throw ArcadeError::incompatibleSave();
    if (QString reason; !platform::writeFileAtomically(filePath(game), snapshot.toJson(), &reason))
        throw ArcadeError::file(reason);
}

} // namespace dovan
