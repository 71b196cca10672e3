/*
 * Tells what the display server allows from the X11 connection and Qt's platform name, and steers
 * Qt's choice of platform through QT_QPA_PLATFORM, which Qt reads while the application is
 * constructed.
 */
#include "Platform/appearance/Compositor.h"

#include "Platform/x11/X11Display.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace platform {

bool isCompositing()
{
    Display* display = x11Display();
    if (!display)
        return true;
    // A compositor owns the selection of its screen, _NET_WM_CM_S0 for screen 0, for as long as it
    // manages that screen.
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, selection.constData(), False)) != None;
}

bool canGrabInputAnywhere()
{
    return x11Display() || QGuiApplication::platformName() == "offscreen";
}

void preferX11UnderWayland()
{
    const bool isWaylandSession =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland";
    if (isWaylandSession && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        // With X11 first, Qt still tries Wayland when XWayland refuses the connection.
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "wayland" : "xcb;wayland");
}

bool isNativeWayland()
{
    return QGuiApplication::platformName().startsWith("wayland");
}

} // namespace platform
