/*
 * Paints up to three caller-supplied layers in order, any of which may be empty. The middle one
 * goes through an image, which is blurred and kept between paints until the pixel size, the theme
 * or the palette changes.
 */
#include "Quillox/settings/backdrop/AppDecorativeBackdrop.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/design/Images.h"
#include "Quillox/foundation/design/Theme.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace quillox {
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
    // The cached image is matched by size alone, so it has to be dropped by hand when colours may
    // have changed.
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
        // Opacity stays set on the painter, so the base is painted before this at full strength
        // and the wash sets its own.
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
    // A new QImage holds undefined pixels, and what the layer leaves bare must let the base show
    // through.
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_decoration(painter, rect());
    }
    // The radius is given in points but the image is in device pixels: 10 at a ratio of 2 blurs by
    // 20.
    m_cachedDecoration = blurred(layer, int(std::lround(m_decorationBlurRadius * pixelRatio)));
    m_cachedDecoration.setDevicePixelRatio(pixelRatio);
    return m_cachedDecoration;
}

} // namespace quillox
