/*
 * Stateless geometry helpers that choose a screen for a rectangle, and convert, confine and blend
 * rectangles in global coordinates.
 */
#include "Quillox/foundation/presentation/Screens.h"

#include <QGuiApplication>

#include <cmath>

namespace quillox {

QScreen* screenShowing(const QRect& rect)
{
    QScreen* best = QGuiApplication::primaryScreen();
    qint64 largestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->geometry() & rect;
        // Strictly greater, so a tie keeps the earlier screen, and a rectangle that overlaps none
        // keeps the primary one.
        if (const qint64 area = qint64(shown.width()) * shown.height(); area > largestArea) {
            largestArea = area;
            best = screen;
        }
    }
    return best;
}

QRect frameOnScreen(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

QRect keptInside(QRect rect, const QRect& bounds)
{
    // The outer max lets the left edge win when the width does not fit. With bounds 0 to 99, width
    // 30 at 90 moves to 70.
    rect.moveLeft(std::max(bounds.left(), std::min(rect.left(), bounds.right() + 1 - rect.width())));
    rect.moveTop(std::max(bounds.top(), std::min(rect.top(), bounds.bottom() + 1 - rect.height())));
    return rect;
}

QRect between(const QRect& from, const QRect& to, qreal progress)
{
    // Progress is not clamped: 10 to 20 at 1.1 gives 21.
    const auto mix = [&](int start, int end) { return qRound(std::lerp(qreal(start), qreal(end), progress)); };
    return {mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
            mix(from.height(), to.height())};
}

} // namespace quillox
