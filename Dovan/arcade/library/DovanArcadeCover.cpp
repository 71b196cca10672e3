/*
 * Renders one game's picture in device pixels, then tags it with the pixel ratio so that it
 * measures in points. The artwork comes from the shared cache; without it the game's symbol is
 * used instead. Cover and reflection are painted as rounded shapes filled with the scaled images.
 */
#include "Dovan/arcade/library/DovanArcadeCover.h"

#include "Dovan/arcade/library/DovanArcadeArtwork.h"
#include "Quillox/foundation/design/Icon.h"
#include "Quillox/foundation/design/Painting.h"

using namespace quillox;

namespace dovan {
namespace {

/// A brush has smooth edges, where a clipped image would have jagged ones.
void fillWithImage(QPainter& painter, const QPainterPath& shape, const QImage& image, const QRect& target)
{
    QBrush brush(image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // A texture starts at the painter's origin, so it is moved to where the target begins.
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y()));
    painter.fillPath(shape, brush);
}

QImage renderArtwork(const DovanArcadeArtwork::Artwork& artwork, int side, qreal radius)
{
    const QRect cover(0, 0, side, side);
    // At side 400 the reflection takes 100 rows below the cover, and the image is 400 by 500;
    // without one the height is 0.
    const QRect reflection(0, side, side, artwork.reflection.isNull() ? 0 : side / 4);
    QImage image(side, side + reflection.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    fillWithImage(painter, roundedPath(cover, radius), artwork.cover, cover);
    // The mirrored cover's far corners lie beyond the image.
    if (!reflection.isEmpty())
        fillWithImage(painter, roundedPath(cover.translated(0, side), radius), artwork.reflection, reflection);
    painter.end();
    return image;
}

} // namespace

QImage renderDovanArcadeCover(ArcadeGame game, const ArcadeResources& resources, const QuilloxDesignTokens& tokens,
                              qreal width, qreal pixelRatio)
{
    // At least one pixel, since an empty image could not be painted on.
    const int side = std::max(1, qRound(width * pixelRatio));
    const auto artwork = DovanArcadeArtwork::artwork(game, resources);
    QImage image = artwork ? renderArtwork(*artwork, side, tokens.radius.compact * pixelRatio)
                           : Icon(game.symbolName()).image({side, side});
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

} // namespace dovan
