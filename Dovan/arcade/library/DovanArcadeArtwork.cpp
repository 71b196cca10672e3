/*
 * Reads a game's cover, scales it down and makes its reflection, behind one cache shared by the
 * process. artwork() asks the cache and runs makeArtwork() only on a miss. A lifetime object
 * watches its view and retains or releases the cache as the view shows and hides; the last release
 * empties it.
 */
#include "Dovan/arcade/library/DovanArcadeArtwork.h"

#include <QEvent>
#include <QImageReader>
#include <QPainter>

namespace dovan {
namespace {

constexpr int maximumSide = 1024;
constexpr float reflectionOpacity = 0.32F;

QImage reflectionOf(const QImage& cover)
{
    const int height = cover.height() / 4;
    if (height == 0)
        return {};
    // Flipped top to bottom, so the row at the cover's lower edge comes first, where the fade is
    // strongest.
    QImage strip = cover.copy(0, cover.height() - height, cover.width(), height).mirrored();
    QLinearGradient fade(0, 0, 0, height);
    fade.setStops({{0, QColor::fromRgbF(1, 1, 1, reflectionOpacity)}, {1, Qt::transparent}});
    QPainter painter(&strip);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(strip.rect(), fade);
    painter.end();
    return strip;
}

} // namespace

namespace DovanArcadeArtwork {

DovanArcadeAssetCache<Artwork>& cache()
{
    static DovanArcadeAssetCache<Artwork> shared;
    return shared;
}

std::optional<Artwork> artwork(ArcadeGame game, const ArcadeResources& resources)
{
    return cache().value(game, [&] { return makeArtwork(game, resources); });
}

std::optional<Artwork> makeArtwork(ArcadeGame game, const ArcadeResources& resources)
{
    const auto path = resources.coverPath(game);
    if (!path)
        return std::nullopt;
    QImageReader reader(*path);
    reader.setAutoTransform(true);
    // The limit is a square, so a rotation applied on reading cannot break it. 2048 by 1536
    // becomes 1024 by 768; smaller pictures keep their size.
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > maximumSide)
        reader.setScaledSize(size.scaled(maximumSide, maximumSide, Qt::KeepAspectRatio));
    const QImage cover = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (cover.isNull())
        return std::nullopt;
    return Artwork{cover, reflectionOf(cover)};
}

} // namespace DovanArcadeArtwork

DovanArcadeArtworkLifetime::DovanArcadeArtworkLifetime(QWidget* view)
    : QObject(view)
{
    view->installEventFilter(this);
}

DovanArcadeArtworkLifetime::~DovanArcadeArtworkLifetime()
{
    // A view destroyed while shown may send no Hide here, and its entry would keep the cache
    // filled.
    DovanArcadeArtwork::cache().release(this);
}

bool DovanArcadeArtworkLifetime::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show)
        DovanArcadeArtwork::cache().retain(this);
    else if (event->type() == QEvent::Hide)
        DovanArcadeArtwork::cache().release(this);
    // The filter only listens; the view still gets the event.
    return false;
}

} // namespace dovan
