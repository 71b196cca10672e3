/*
 * Renders symbols, files and images to an exact number of device pixels and paints the result.
 * Painting derives the pixel size, then takes the picture from a shared cache or renders it. A
 * template is tinted only after that step, so one cached picture serves every tint and survives a
 * change of theme. The identity string ties this together: it is both the start of the cache key
 * and the basis of equality.
 */
#include "Quillox/foundation/design/Icon.h"

#include "Quillox/foundation/design/Images.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Symbols.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

namespace quillox {
namespace {

// Entries are charged by their bytes, so this holds 16 pictures of the largest size allowed below.
constexpr qsizetype cacheBytes = 4 * 1024 * 1024;
/// A picture larger than a 256-pixel square is drawn anew each time. Only a window's decoration is that large, the
/// window keeps its own copy while it is open, and in the cache it would outlive the window for good.
constexpr qsizetype largestCachedBytes = 256 * 256 * 4;

// A 100 by 50 picture in 40 by 40 pixels becomes 40 by 20, starting at y = 10. When expanding it
// becomes 80 by 40, starting at x = -20, and the image's edges crop it.
QRectF fitted(QSizeF natural, QSize pixels, Qt::AspectRatioMode mode)
{
    QRectF rect({}, natural.scaled(pixels, mode));
    rect.moveCenter(QRectF({}, pixels).center());
    return rect;
}

void drawVector(QPainter& painter, QSvgRenderer&& renderer, QSize pixels, Qt::AspectRatioMode mode)
{
    if (renderer.isValid())
        renderer.render(&painter, fitted(renderer.viewBoxF().size(), pixels, mode));
}

void drawBitmap(QPainter& painter, const QImage& image, QSize pixels, Qt::AspectRatioMode mode)
{
    // The target is rounded to whole pixels and the image scaled to just that size, so drawing it
    // does not resample again. The proportions are already settled in the target.
    const QRect target = fitted(image.size(), pixels, mode).toRect();
    if (!image.isNull() && !target.isEmpty())
        painter.drawImage(target, image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

Icon::Icon(const QString& symbolName)
    : m_kind(symbolName.isEmpty() ? Kind::none : Kind::symbol)
    , m_name(symbolName)
    , m_isTemplate(true)
{
}

Icon::Icon(const char* symbolName)
    : Icon(QString(symbolName))
{
}

Icon::Icon(QImage image)
    : m_kind(image.isNull() ? Kind::none : Kind::image)
    , m_image(std::move(image))
{
}

// The order of the members matters: m_kind is declared first and reads the parameter before it is
// moved from, while m_isTemplate comes after m_icon and can read the stored icon.
Icon::Icon(QIcon icon)
    : m_kind(icon.isNull() ? Kind::none : Kind::icon)
    , m_icon(std::move(icon))
    , m_isTemplate(m_icon.isMask())
{
}

// The file is not opened here. A path that cannot be read still gives an icon that is not null,
// but it paints nothing.
Icon Icon::file(const QString& path)
{
    Icon icon;
    icon.m_kind = path.isEmpty() ? Kind::none : Kind::file;
    icon.m_name = path;
    return icon;
}

Icon Icon::asTemplate() const
{
    Icon icon = *this;
    icon.m_isTemplate = true;
    return icon;
}

void Icon::paint(QPainter& painter, const QRectF& rect, const Color& tint, Qt::AspectRatioMode mode) const
{
    const qreal scale = pixelScale(painter);
    const QSize pixels = (rect.size() * scale).toSize();
    if (isNull() || pixels.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // On whole pixels, or it would be blurred.
    const QPointF corner = QPointF((rect.topLeft() * scale).toPoint()) / scale;
    painter.drawImage(QRectF(corner, QSizeF(pixels) / scale), image(pixels, tint, mode));
    painter.restore();
}

QImage Icon::image(QSize pixels, const Color& tint, Qt::AspectRatioMode mode) const
{
    static QCache<QString, QImage> cache(cacheBytes);
    if (isNull() || pixels.isEmpty())
        return {};
    // The size and mode are filled in before the identity is joined on, so a percent sign in a
    // file name is not taken for a placeholder.
    const QString key = identity() + QString(" %1 %2 %3").arg(pixels.width()).arg(pixels.height()).arg(mode);
    const QImage* cached = cache.object(key);
    // Copied before the insertion, since the cache owns its entries and may delete them. The copy
    // shares its pixels.
    const QImage plain = cached ? *cached : render(pixels, mode);
    if (!cached && plain.sizeInBytes() <= largestCachedBytes)
        cache.insert(key, new QImage(plain), plain.sizeInBytes());
    return m_isTemplate ? tinted(plain, tint.resolved()) : plain;
}

QString Icon::identity() const
{
    if (isNull())
        return {};
    // The key stands for the shared pixel data, so copies of an image compare equal but two
    // separately loaded ones do not. Symbols and files are told apart by name.
    const qint64 number = m_kind == Kind::image ? m_image.cacheKey() : m_icon.cacheKey();
    return QString("%1 %2 %3 ").arg(int(m_kind)).arg(m_isTemplate).arg(number) + m_name;
}

QImage Icon::render(QSize pixels, Qt::AspectRatioMode mode) const
{
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    if (m_kind == Kind::symbol)
        drawVector(painter, QSvgRenderer(symbolDrawing(m_name)), pixels, mode);
    else if (m_kind == Kind::file && m_name.endsWith(".svg"))
        drawVector(painter, QSvgRenderer(m_name), pixels, mode);
    else if (m_kind == Kind::file)
        drawBitmap(painter, QImage(m_name), pixels, mode);
    else
        drawBitmap(painter, m_kind == Kind::image ? m_image : m_icon.pixmap(pixels, 1).toImage(), pixels, mode);
    painter.end();
    return result;
}

} // namespace quillox
