// The arcade's files: cartridge images, covers and the emulator's licence. Safe on any thread.
#pragma once

#include "DovanArcadeCore/catalog/ArcadeGame.h"

#include <map>
#include <memory>
#include <mutex>

namespace dovan {

/// Copies share the images that have been read.
class ArcadeResources {
public:
    /// Written into every snapshot. Change it with any update of the emulator that changes its save states.
    static constexpr auto coreVersion = "mGBA-0.10";

    /// The files that ship with Dovan.
    ArcadeResources();
    explicit ArcadeResources(QString folder);

    /// Throws ArcadeError. An image is read once, so it keeps its identifier if Dovan is updated in mid-game.
    QByteArray romData(ArcadeGame game) const;
    /// The image's SHA-256, so that a state never meets a game which has changed. Throws as romData() does.
    QString cartridgeID(ArcadeGame game) const;

    std::optional<QString> coverPath(ArcadeGame game) const;
    /// A one-line credit when the file cannot be read.
    QString licenseText() const;

private:
    struct Images {
        std::mutex mutex;
        std::map<QString, QByteArray> byPath;
    };

    QString m_folder;
    std::shared_ptr<Images> m_images = std::make_shared<Images>();
};

/// The whole file. Throws ArcadeError.
QByteArray readArcadeFile(const QString& path);

} // namespace dovan
