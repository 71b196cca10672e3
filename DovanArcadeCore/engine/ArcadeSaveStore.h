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
    /// A damaged state comes back empty, which the engine refuses, so that the battery alone is restored.
    std::optional<ArcadeSnapshot> load(ArcadeGame game) const;
    /// Replaces the file whole or not at all. Throws ArcadeError, also for a snapshot of another game or cartridge.
    void save(const ArcadeSnapshot& snapshot, ArcadeGame game) const;

private:
    QString m_directory;
    ArcadeResources m_resources;
};

} // namespace dovan
