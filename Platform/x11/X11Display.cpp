#include "Platform/x11/X11Display.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace platform {
namespace {

int errorCount = 0;

int countError(Display*, XErrorEvent*)
{
    ++errorCount;
    return 0;
}

} // namespace

Display* openX11Display()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland")
        return nullptr;
    Display* display = XOpenDisplay(nullptr);
    int unused = 0;
    if (display && XQueryExtension(display, "XWAYLAND", &unused, &unused, &unused)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return display;
}

Display* x11Display()
{
    static Display* const display = openX11Display();
    return display;
}

void settleQtX11Requests()
{
    // A program without windows runs no QGuiApplication, and has no connection to settle.
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->display())
        XSync(x11->display(), False);
}

X11ErrorTrap::X11ErrorTrap(Display* display)
    : m_display(display)
    , m_errorsBefore(errorCount)
    , m_previousHandler(reinterpret_cast<void*>(XSetErrorHandler(countError)))
{
}

X11ErrorTrap::~X11ErrorTrap()
{
    XSync(m_display, False);
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(m_previousHandler));
}

bool X11ErrorTrap::caughtError() const
{
    XSync(m_display, False);
    return errorCount != m_errorsBefore;
}

} // namespace platform
