#include "DovanArcadeCore/engine/ArcadeSaveStore.h"

#include "DovanArcadeCore/catalog/ArcadeError.h"
#include "Platform/files/Files.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>

namespace dovan {
namespace {

// The emulator refuses few damaged states, and runs some of the others forever: one flipped bit can leave its
// processor waiting for a transfer that never comes. So each file carries the digest of its state.
constexpr auto stateDigestAttribute = "dovan.state-sha256";
constexpr qsizetype digestSize = 32;

QByteArray digestOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

/// The state as the emulator wrote it, or nothing for a damaged one. Earlier versions kept the digest at its end.
QByteArray wholeState(const QByteArray& state, const std::optional<QByteArray>& digest)
{
    if (!digest && state.size() > digestSize && state.last(digestSize) == digestOf(state.chopped(digestSize)))
        return state.chopped(digestSize);
    return !digest || *digest == digestOf(state) ? state : QByteArray();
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
    if (!QFileInfo::exists(path))
        return std::nullopt;
    auto snapshot = ArcadeSnapshot::fromJson(readArcadeFile(path));
    if (!snapshot)
        throw ArcadeError::file(ArcadeError::tr("The file is not a saved session."));
    if (snapshot->gameID != game.rawValue())
        throw ArcadeError::incompatibleSave();
    // A file copied without its attributes, or from a file system without them, is taken as it is.
    snapshot->state = wholeState(snapshot->state, platform::fileAttribute(path, stateDigestAttribute));
    return snapshot;
}

void ArcadeSaveStore::save(const ArcadeSnapshot& snapshot, ArcadeGame game) const
{
    if (snapshot.gameID != game.rawValue() || snapshot.cartridgeID != m_resources.cartridgeID(game))
        throw ArcadeError::incompatibleSave();
    const platform::FileAttributes attributes{{stateDigestAttribute, digestOf(snapshot.state)}};
    if (QString reason; !platform::writeFileAtomically(filePath(game), snapshot.toJson(), &reason, attributes))
        throw ArcadeError::file(reason);
}

} // namespace dovan
