#include "DovanArcadeCore/engine/ArcadeSaveStore.h"

#include "DovanArcadeCore/catalog/ArcadeError.h"
#include "Platform/files/Files.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace dovan {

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
    if (!QFileInfo::exists(filePath(game)))
        return std::nullopt;
    auto snapshot = ArcadeSnapshot::fromJson(readArcadeFile(filePath(game)));
    if (!snapshot)
        throw ArcadeError::file(ArcadeError::tr("The file is not a saved session."));
    if (snapshot->gameID != game.rawValue())
        throw ArcadeError::incompatibleSave();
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
