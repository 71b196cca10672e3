/*
 * Provides the shared drawing steps for controls: surfaces, focus rings, pictures and shadows.
 * Rounded shapes go through roundedPath(), which limits the radius, so callers can pass one that
 * is too large or negative. Sizes are in points, and pixelScale() converts them where a picture
 * has to meet the device's pixels exactly.
 */
#include "Quillox/foundation/design/Painting.h"

#include "Quillox/foundation/design/Images.h"

#include <QWidget>

#include <cmath>

namespace quillox {

void Surface::paint(QPainter& painter, const QRectF& rect) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(rect, radius), fill.resolved());
    if (stroke != Color::clear && strokeWidth > 0) {
        // A stroke straddles its path, so the path moves in by half the width to keep the outline
        // inside. At width 1, a radius of 12 becomes 11.5 and the curves stay parallel.
        const qreal inset = strokeWidth / 2;
        painter.strokePath(roundedPath(rect.adjusted(inset, inset, -inset, -inset), radius - inset),
                           QPen(stroke.resolved(), strokeWidth));
    }
    painter.restore();
}

Canvas::Canvas(QWidget* widget)
    : QPainter(widget)
{
    setRenderHints(Antialiasing | SmoothPixmapTransform);
    // Setting the opacity again on this painter replaces the fading rather than multiplying it.
    if (!widget->isEnabled())
        setOpacity(disabledOpacity);
}

qreal pixelScale(const QPainter& painter)
{
    // The length of the transformed x unit, so that rotation does not matter: a quarter turn at
    // scale 2 has m11 = 0 and m12 = ±2, which still gives 2.
    const QTransform transform = painter.deviceTransform();
    return std::hypot(transform.m11(), transform.m12());
}

QPainterPath roundedPath(const QRectF& rect, qreal radius)
{
    // A capsule's 10000 on a 60 by 20 rectangle comes down to 10.
    radius = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QRectF centeredSquare(const QRectF& area, qreal side)
{
    return {area.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

int controlHeight(const QFontMetrics& metrics)
{
    constexpr int usualHeight = 28;
    constexpr int leastPadding = 4;
    // Text up to 20 high keeps the usual 28; a height of 24 gives 32.
    return std::max(usualHeight, metrics.height() + 2 * leastPadding);
}

bool showsFocusRing(const QWidget& widget)
{
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paintFocusRing(QPainter& painter, const QWidget& widget, const QRectF& rect, qreal radius)
{
    constexpr int width = 2;
    if (!showsFocusRing(widget))
        return;
    // The inner line keeps the ring apart from a control that is filled with the accent itself.
    Surface{Color::clear, Color::window, int(radius), width + 1.5}.paint(painter, rect);
    // Covers the outer 2 of the 3.5 points painted before, leaving 1.5 of the window colour
    // visible inside. The order of the two matters.
    Surface{Color::clear, Color::accent, int(radius), width}.paint(painter, rect);
}

void paintPicture(QPainter& painter, const QRectF& rect, qreal radius, const QImage& picture)
{
    const qreal scale = pixelScale(painter);
    // Negative when the picture is larger than the rectangle; the picture then starts outside it
    // and the outline crops it.
    const QSize margin = ((rect.size() * scale).toSize() - picture.size()) / 2;
    const QRectF area(rect.topLeft() + QPointF(margin.width(), margin.height()) / scale,
                      QSizeF(picture.size()) / scale);
    QPainterPath covered;
    covered.addRect(area);
    const QPainterPath outline = roundedPath(rect, radius);
    // A brush has smooth edges, which a clip path has not.
    QBrush brush(picture);
    brush.setTransform(QTransform::fromTranslate(area.x(), area.y()).scale(1 / scale, 1 / scale));
    // A textured brush repeats, so with a margin the fill is limited to the picture's own area, or
    // copies of it would show beside it.
    painter.fillPath(margin.isNull() ? outline : outline & covered, brush);
}

void paintShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, int blur, QPointF offset)
{
    // The room on each side is what the blur spreads into; without it the shadow would be cut off.
    const QRect area = shape.boundingRect().toAlignedRect().adjusted(-blur, -blur, blur, blur);
    if (shape.isEmpty() || area.isEmpty())
        return;
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter stencil(&image);
    stencil.setRenderHint(QPainter::Antialiasing);
    stencil.fillPath(shape.translated(-area.topLeft()), color);
    stencil.end();
    painter.drawImage(area.topLeft() + offset, blurred(image, blur));
}

} // namespace quillox
