/*
 * Converts points and rectangles by finding the screen that holds them and scaling the distance
 * from that screen's top left corner by its device pixel ratio, or by the inverse. With no screen
 * at all, values come back unchanged.
 */
#include "Platform/desktop/ScreenPixels.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

// A screen of 1920x1080 at (1920, 0) with ratio 2 covers 3840x2160 pixels from (1920, 0).
QRect pixelsOf(const QScreen& screen)
{
    return {screen.geometry().topLeft(), screen.size() * screen.devicePixelRatio()};
}

/// The screen that holds the point, or else the primary one.
const QScreen* screenHolding(const QPoint& point, bool isInPixels)
{
    const QScreen* home = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if ((isInPixels ? pixelsOf(*screen) : screen->geometry()).contains(point))
            home = screen;
    }
    return home;
}

QPointF scaled(const QPoint& point, const QScreen* screen, qreal factor)
{
    const QPointF origin = screen ? screen->geometry().topLeft() : QPoint();
    // On that screen the point (2020, 50) becomes (1920 + 100 * 2, 50 * 2) = (2120, 100).
    return origin + (QPointF(point) - origin) * factor;
}

qreal ratio(const QScreen* screen)
{
    return screen ? screen->devicePixelRatio() : 1;
}

} // namespace

QPoint toScreenPixels(const QPoint& coordinates)
{
    const QScreen* screen = screenHolding(coordinates, false);
    return scaled(coordinates, screen, ratio(screen)).toPoint();
}

QRect toScreenPixels(const QRect& coordinates)
{
    // The centre picks one screen for corner and size alike, so a rectangle across two screens is
    // scaled by one ratio.
    const QScreen* screen = screenHolding(coordinates.center(), false);
    return {scaled(coordinates.topLeft(), screen, ratio(screen)).toPoint(), coordinates.size() * ratio(screen)};
}

QPoint fromScreenPixels(const QPoint& pixels)
{
    const QScreen* screen = screenHolding(pixels, true);
    // Rounding makes a round trip inexact: at ratio 1.5 and origin 0, pixel 1 gives coordinate 1,
    // which gives pixel 2.
    return scaled(pixels, screen, 1 / ratio(screen)).toPoint();
}

QRect fromScreenPixels(const QRect& pixels)
{
    const QScreen* screen = screenHolding(pixels.center(), true);
    return {scaled(pixels.topLeft(), screen, 1 / ratio(screen)).toPoint(), pixels.size() / ratio(screen)};
}

} // namespace platform
