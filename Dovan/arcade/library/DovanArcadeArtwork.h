// A game's cover and its reflection, decoded once while the library is on screen.
#pragma once

#include "Dovan/arcade/library/DovanArcadeAssetCache.h"
#include "DovanArcadeCore/catalog/ArcadeResources.h"

#include <QImage>
#include <QWidget>

namespace dovan {

namespace DovanArcadeArtwork {

struct Artwork {
    /// At most 1024 pixels on its longer side.
    QImage cover;
    /// The cover's lowest quarter, upside down and fading. Null for a cover too small to have one.
    QImage reflection;
};

DovanArcadeAssetCache<Artwork>& cache();

/// Both answer nothing when the cover cannot be read.
std::optional<Artwork> artwork(ArcadeGame game, const ArcadeResources& resources);
std::optional<Artwork> makeArtwork(ArcadeGame game, const ArcadeResources& resources);

} // namespace DovanArcadeArtwork

/// Holds the shared cache while the view is visible. It belongs to the view.
class DovanArcadeArtworkLifetime : public QObject {
public:
    explicit DovanArcadeArtworkLifetime(QWidget* view);
    ~DovanArcadeArtworkLifetime() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace dovan
