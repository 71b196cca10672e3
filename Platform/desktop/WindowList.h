// The windows of other programs, where the display server shows them to us.
#pragma once

#include <QRect>
#include <QStringList>

namespace platform {

struct DesktopWindow {
    /// The instance and class names of its program.
    QStringList applicationNames;
    /// With its decorations, in Qt's screen coordinates.
    QRect frame;
    /// Whether its program has the keyboard focus.
    bool isInFrontmostApplication = false;
};

/// Ordinary windows that are on screen, front to back. Empty on Wayland, and without a window manager.
QList<DesktopWindow> onScreenWindows();

} // namespace platform
