/*
 * Reads the window manager's stacking list from the root window and turns it into a front-to-back
 * list of viewable, ordinary windows. The helpers each ask the X server about one window and
 * answer with something empty when it has nothing to tell, so a window that vanishes midway is
 * left out or loses details. The error trap has to be in place before the first of these queries.
 */
#include "Platform/desktop/WindowList.h"

#include "Platform/desktop/ScreenPixels.h"
#include "Platform/x11/X11Display.h"

#include <optional>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

/// A property that is a list of numbers, windows or atoms.
QList<unsigned long> numbers(Display* display, Window window, const char* name)
{
    constexpr long longestList = 4096;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QList<unsigned long> values;
    XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, longestList, False, AnyPropertyType,
                       &type, &format, &count, &remaining, &data);
    // Xlib hands over 32-bit items as an array of longs, even where a long has 64 bits.
    if (data && format == 32)
        values = {reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count};
    XFree(data);
    return values;
}

QStringList applicationNames(Display* display, Window window)
{
    XClassHint hint{};
    if (!window || !XGetClassHint(display, window, &hint))
        return {};
    QStringList names{QString::fromLocal8Bit(hint.res_name), QString::fromLocal8Bit(hint.res_class)};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}

bool isOrdinary(Display* display, Window window)
{
    const auto types = numbers(display, window, "_NET_WM_WINDOW_TYPE");
    // A window that states no type counts as ordinary.
    return types.isEmpty() || types.contains(XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False));
}

QMargins extents(Display* display, Window window, const char* name)
{
    const auto sides = numbers(display, window, name);
    // The property lists left, right, top, bottom, but QMargins takes left, top, right, bottom: 1,
    // 2, 30, 4 becomes QMargins(1, 30, 2, 4).
    return sides.size() == 4 ? QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3])) : QMargins();
}

/// In pixels; nothing when the window is not on screen.
std::optional<QRect> visibleFrame(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes' own x and y are relative to the parent, which may be the window manager's
    // frame, so the window's origin is translated to the root.
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
    // A window that draws its own decorations includes their shadow.
    return QRect(x, y, attributes.width, attributes.height) + extents(display, window, "_NET_FRAME_EXTENTS")
        - extents(display, window, "_GTK_FRAME_EXTENTS");
}

} // namespace

QList<DesktopWindow> onScreenWindows()
{
    Display* display = x11Display();
    if (!display)
        return {};
    // Any window may be gone by the time it is asked about.
    const X11ErrorTrap trap(display);
    const Window root = DefaultRootWindow(display);
    const QStringList frontmost = applicationNames(display, numbers(display, root, "_NET_ACTIVE_WINDOW").value(0));
    QList<DesktopWindow> windows;
    for (const Window window : numbers(display, root, "_NET_CLIENT_LIST_STACKING")) {
        if (const auto frame = visibleFrame(display, window); frame && isOrdinary(display, window)) {
            const QStringList names = applicationNames(display, window);
            // The list runs from bottom to top, hence prepend. Names are compared, not windows, so
            // every window of the active program is marked; without names, none is.
            windows.prepend({names, fromScreenPixels(*frame), !names.isEmpty() && names == frontmost});
        }
    }
    return windows;
}

} // namespace platform
