// Rectangles on screens. Coordinates are Qt's: y grows downwards.
#pragma once

#include <QScreen>
#include <QWidget>

namespace quillox {

/// The screen that shows most of the rectangle, else the primary one.
QScreen* screenShowing(const QRect& rect);

QRect frameOnScreen(const QWidget& widget);

/// Moved by as little as puts it inside `bounds`. When it is too large, its top left corner stays inside.
QRect keptInside(QRect rect, const QRect& bounds);

/// `from` at 0, `to` at 1.
QRect between(const QRect& from, const QRect& to, qreal progress);

} // namespace quillox
