#include "Platform/input/UserInput.h"

#include "Platform/x11/X11Display.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/scrnsaver.h>

namespace platform {
namespace {

class X11UserInput final : public UserInput {
public:
    bool isAccessGranted() const override
    {
        int unused = 0;
        return x11Display() && XTestQueryExtension(x11Display(), &unused, &unused, &unused, &unused);
    }

    AccessLack accessLack() const override
    {
        if (isAccessGranted())
            return AccessLack::none;
        // XWayland's server is there, but it sees only its own clients.
        const bool isWayland =
            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland";
        return isWayland ? AccessLack::waylandSession : AccessLack::noTypingExtension;
    }

    std::optional<Duration> idleTime() const override
    {
        Display* display = x11Display();
        int unused = 0;
        XScreenSaverInfo info{};
        if (!display || !XScreenSaverQueryExtension(display, &unused, &unused)
            || !XScreenSaverQueryInfo(display, DefaultRootWindow(display), &info))
            return std::nullopt;
        return Duration(info.idle);
    }

    void nudgePointer() override
    {
        if (!isAccessGranted())
            return;
        Display* display = x11Display();
        Window window = 0;
        int x = 0;
        int y = 0;
        int unused = 0;
        unsigned modifiers = 0;
        XQueryPointer(display, DefaultRootWindow(display), &window, &window, &x, &y, &unused, &unused, &modifiers);
        constexpr int currentScreen = -1;
        XTestFakeMotionEvent(display, currentScreen, x > 0 ? x - 1 : x + 1, y, CurrentTime);
        XTestFakeMotionEvent(display, currentScreen, x, y, CurrentTime);
        XSync(display, False);
    }
};

} // namespace

UserInput& UserInput::system()
{
    static X11UserInput input;
    return input;
}

} // namespace platform
