// Between Qt's screen coordinates and the pixels of the display server, which differ when Qt scales its windows.
#pragma once

#include <QRect>

namespace platform {

/// Qt scales each screen about its own top left corner, so a screen's pixels start where its coordinates do.
QRect toScreenPixels(const QRect& coordinates);
QPoint toScreenPixels(const QPoint& coordinates);
QRect fromScreenPixels(const QRect& pixels);
QPoint fromScreenPixels(const QPoint& pixels);

} // namespace platform
