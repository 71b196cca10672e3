/*
 * Paints the whole flow into one image at device resolution, then draws that on the widget. The
 * covers are rendered once; a sharp copy and two blurred ones are masked and added up, and the
 * edges are faded last. The geometry is held by reference and the covers are asked for at each
 * paint, so a change needs only an update().
 */
#include "Dovan/arcade/library/CoverFlowStage.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/design/Images.h"

#include <QPainter>

namespace dovan {
namespace {

using Depth = CoverFlowGeometry::Depth;

/// A blur hides lost detail, so it is made on a copy so small that it spreads over only this many pixels.
constexpr int blurPixels = 4;

// DestinationIn multiplies what is there by the mask's alpha; the mask's colour does not matter.
void applyMask(QImage& image, const QGradientStops& stops)
{
    QLinearGradient mask(0, 0, image.width(), 0);
    mask.setStops(stops);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), mask);
}

} // namespace

CoverFlowStage::CoverFlowStage(const CoverFlowGeometry& geometry, Covers covers, QWidget* parent)
    : QWidget(parent)
    , m_geometry(geometry)
    , m_covers(std::move(covers))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    quillox::hideFromAccessibility(this);
    lower();
}

void CoverFlowStage::paintEvent(QPaintEvent*)
{
    const QImage covers = renderCovers();
    QImage picture = covers;
    applyMask(picture, m_geometry.depthMask(Depth::sharp));
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Plus sums the copies' shares: two opaque pixels masked to 0.5 each add up to 1, where
        // painting one over the other would leave 0.75.
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        for (const Depth depth : {Depth::near, Depth::far})
            painter.drawImage(picture.rect(), renderDepth(covers, depth));
    }
    applyMask(picture, m_geometry.edgeMask());
    // Set only now, since the steps above measure in device pixels.
    picture.setDevicePixelRatio(devicePixelRatio());
    QPainter(this).drawImage(0, 0, picture);
}

QImage CoverFlowStage::renderCovers() const
{
    const qreal ratio = devicePixelRatio();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const PlacedCover& cover : m_covers()) {
        // Applied from left to right: the cover's own transform about the flow's centre, the shift
        // to the widget's middle, then points to pixels.
        QTransform transform = cover.transform * QTransform::fromTranslate(width() / 2.0, height() / 2.0)
            * QTransform::fromScale(ratio, ratio);
        // A cover that faces the viewer goes on whole pixels, or it would be soft.
        if (transform.isAffine())
            transform *= QTransform::fromTranslate(std::round(transform.dx()) - transform.dx(),
                                                   std::round(transform.dy()) - transform.dy());
        painter.setTransform(transform);
        painter.setOpacity(cover.opacity);
        painter.drawImage(0, 0, cover.picture);
    }
    painter.end();
    return image;
}

QImage CoverFlowStage::renderDepth(const QImage& covers, Depth depth) const
{
    // A radius is the blur's standard deviation, which is about half of its spread.
    const qreal reduction = 2.0 * m_geometry.blurRadius(depth) / blurPixels;
    // A radius of 8 gives a reduction of 4, so 800 points become 200 pixels. At least one pixel
    // remains, as scaling to an empty size gives a null image.
    const QSize small = (size() / reduction).expandedTo({1, 1});
    QImage layer = quillox::blurred(covers.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), blurPixels);
    applyMask(layer, m_geometry.depthMask(depth));
    return layer;
}

} // namespace dovan
