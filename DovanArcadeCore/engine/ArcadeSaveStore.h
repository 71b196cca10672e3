// Keeps one snapshot for each game, as a JSON file. Its calls block, so the session makes them off the main thread.
#pragma once

#include "DovanArcadeCore/catalog/ArcadeResources.h"
#include "DovanArcadeCore/engine/ArcadeSnapshot.h"

namespace dovan {

class ArcadeSaveStore {
public:
    /// Without a directory: $XDG_DATA_HOME/DovanArcade. It is made by the first save.
    explicit ArcadeSaveStore(const QString& directory = {}, ArcadeResources resources = {});

    QString filePath(ArcadeGame game) const;

    /// Nothing when there is no file. Throws ArcadeError when it is unreadable or belongs to another game.
    /// Clears away what saves that were killed halfway left, so it must not overlap a save of the same file.
    std::optional<ArcadeSnapshot> load(ArcadeGame game) const;
    /// Replaces the file whole or not at all. Throws ArcadeError, also for a snapshot of another game or cartridge.
    void save(const ArcadeSnapshot& snapshot, ArcadeGame game) const;

private:
    QString m_directory;
    ArcadeResources m_resources;
};

} // namespace dovan
