// The X server of this session, where there is one that sees all input. For Platform/ only.
#pragma once

// Xlib's macros clash with Qt's names, so its headers come last, and only in source files.
using Display = struct _XDisplay;

namespace platform {

/// Dovan's own connection, opened on first use and used on the main thread. Null on Wayland, XWayland included:
/// there the X server knows only about its own clients, so idle times, grabs and typed keys would all mislead.
Display* x11Display();

/// Another connection under the same rule, for a caller that reads events. The caller closes it.
Display* openX11Display();

/// Waits for one answer on Qt's own connection, so that Xlib forgets the requests that Qt sent through it. Qt sets
/// each window's title with Xlib, and with Qt reading the events Xlib keeps a record of each such request until it
/// next waits for an answer there, which Qt itself never does: 24 bytes a title, for as long as the program runs.
void settleQtX11Requests();

/// Collects the X errors raised while it lives, which would otherwise end the program.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    /// Waits until the server has handled every request so far.
    bool caughtError() const;

private:
    Display* m_display;
    int m_errorsBefore;
    void* m_previousHandler;
};

} // namespace platform
