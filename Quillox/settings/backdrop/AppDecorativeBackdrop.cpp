#include "Quillox/settings/backdrop/AppDecorativeBackdrop.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/design/Theme.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace quillox {
namespace {

/// One pass of a running average along each row, reading outside the image as transparent.
void averageRows(QImage& image, int reach)
{
    const int width = image.width();
    std::vector<std::array<int, 4>> sums(width + 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            sums[x + 1] = {sums[x][0] + qAlpha(pixel), sums[x][1] + qRed(pixel), sums[x][2] + qGreen(pixel),
                           sums[x][3] + qBlue(pixel)};
        }
        const int span = 2 * reach + 1;
        for (int x = 0; x < width; ++x) {
            const auto& high = sums[std::min(x + reach + 1, width)];
            const auto& low = sums[std::max(x - reach, 0)];
            line[x] = qRgba((high[1] - low[1]) / span, (high[2] - low[2]) / span, (high[3] - low[3]) / span,
                            (high[0] - low[0]) / span);
        }
    }
}

QImage transposed(const QImage& image)
{
    return image.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

} // namespace

QImage blurred(const QImage& image, qreal radius)
{
    if (radius <= 0 || image.isNull())
        return image;
    // Three box passes come close to a Gaussian of that radius.
    const int reach = std::max(1, int(std::lround(radius / 3)));
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 3; ++pass)
        averageRows(result, reach);
    result = transposed(result);
    for (int pass = 0; pass < 3; ++pass)
        averageRows(result, reach);
    return transposed(result);
}

AppDecorativeBackdrop::AppDecorativeBackdrop(qreal decorationOpacity, qreal decorationBlurRadius, qreal washOpacity,
                                             AppBackdropLayer base, AppBackdropLayer decoration, AppBackdropLayer wash)
    : m_decorationOpacity(decorationOpacity)
    , m_decorationBlurRadius(decorationBlurRadius)
    , m_washOpacity(washOpacity)
    , m_base(std::move(base))
    , m_decoration(std::move(decoration))
    , m_wash(std::move(wash))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
    connect(&Theme::shared(), &Theme::changed, this, [this] {
        m_cachedDecoration = {};
        update();
    });
}

void AppDecorativeBackdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = rect();
    if (m_base)
        m_base(painter, area);
    if (m_decoration) {
        painter.setOpacity(m_decorationOpacity);
        painter.drawImage(area, blurredDecoration(devicePixelRatioF()));
    }
    if (m_wash) {
        painter.setOpacity(m_washOpacity);
        m_wash(painter, area);
    }
}

void AppDecorativeBackdrop::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        m_cachedDecoration = {};
    QWidget::changeEvent(event);
}

const QImage& AppDecorativeBackdrop::blurredDecoration(qreal pixelRatio)
{
    const QSize pixels = (QSizeF(size()) * pixelRatio).toSize();
    if (m_cachedDecoration.size() == pixels)
        return m_cachedDecoration;
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(pixelRatio);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_decoration(painter, rect());
    }
    m_cachedDecoration = blurred(layer, m_decorationBlurRadius * pixelRatio);
    m_cachedDecoration.setDevicePixelRatio(pixelRatio);
    return m_cachedDecoration;
}

} // namespace quillox
