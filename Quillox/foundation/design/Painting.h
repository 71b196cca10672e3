// What the toolkit's controls are painted with, for views that paint themselves to use as well.
#pragma once

#include "Quillox/foundation/design/Color.h"

#include <QPainter>
#include <QPainterPath>

namespace quillox {

/// The corner radius of text fields, segments and steppers.
constexpr int controlRadius = 7;
constexpr qreal disabledOpacity = 0.42;

/// A filled and outlined rounded rectangle. The outline lies inside it.
struct Surface {
    /// The radius that rounds the ends off wholly.
    static constexpr int capsule = 10000;

    Color fill;
    Color stroke;
    int radius = 0;
    qreal strokeWidth = 1;

    /// A card on a window.
    static const Surface card;

    void paint(QPainter& painter, const QRectF& rect) const;

    bool operator==(const Surface&) const = default;
};

inline constexpr Surface Surface::card{Color::card, Color::separator, 12};

/// An antialiasing painter on a widget, faded when the widget is disabled.
class Canvas : public QPainter {
public:
    explicit Canvas(QWidget* widget);
};

/// How many pixels of its device the painter covers with one point.
qreal pixelScale(const QPainter& painter);

QPainterPath roundedPath(const QRectF& rect, qreal radius);
QRectF centeredSquare(const QRectF& area, qreal side);

/// The height that buttons, fields and pickers share, so that they line up in a row.
int controlHeight(const QFontMetrics& metrics);

/// Whether the widget has the focus and the keyboard brought it there.
bool showsFocusRing(const QWidget& widget);
/// Paints the ring just inside `rect`, if the widget shows one.
void paintFocusRing(QPainter& painter, const QWidget& widget, const QRectF& rect, qreal radius);

/// Paints a picture pixel for pixel in the middle of `rect`, cropped to its rounded corners.
void paintPicture(QPainter& painter, const QRectF& rect, qreal radius, const QImage& picture);

/// A soft shadow that reaches `blur` points beyond the shape.
void paintShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, int blur, QPointF offset = {});

} // namespace quillox
