#include "Platform/input/Keyboard.h"

#include "Platform/input/UserInput.h"
#include "Platform/x11/X11Keymap.h"

#include <QApplication>
#include <QScopeGuard>
#include <QWidget>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace platform {
namespace {

class X11Typist final : public Typist {
public:
    explicit X11Typist(Display* display)
        : m_display(display)
        , m_probe(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0))
    {
    }

    ~X11Typist() override
    {
        release();
        const X11ErrorTrap trap(m_display);
        m_keymap.reset();
        XDestroyWindow(m_display, m_probe);
    }

    bool isKeyboardGrabbed() const override
    {
        // To the server, Dovan's own windows are another program.
        if (QApplication::activePopupWidget() || QWidget::keyboardGrabber())
            return false;
        // A window that is not shown can never get the grab, so asking disturbs nobody; but the refusal says why.
        return XGrabKeyboard(m_display, m_probe, False, GrabModeAsync, GrabModeAsync, CurrentTime) == AlreadyGrabbed;
    }

    bool press(char32_t character) override
    {
        release();
        const X11ErrorTrap trap(m_display);
        // While the server listens only to us, the locker cannot go away between the check and the key.
        XGrabServer(m_display);
        const auto resumeServer = qScopeGuard([this] { XUngrabServer(m_display); });
        XkbStateRec state{};
        if (!isKeyboardGrabbed() || XkbGetState(m_display, XkbUseCoreKbd, &state) != Success || state.base_mods != 0)
            return false;
        const auto key = keymap().keyFor(character, state.locked_group);
        if (!key)
            return false;

        m_held = {key->code, state.locked_mods, state.locked_group};
        setLocks(key->modifiers, key->group);
        XTestFakeKeyEvent(m_display, key->code, True, CurrentTime);
        return !trap.caughtError();
    }

    void release() override
    {
        if (!m_held)
            return;
        const X11ErrorTrap trap(m_display);
        XTestFakeKeyEvent(m_display, m_held->code, False, CurrentTime);
        setLocks(m_held->modifiersBefore, m_held->groupBefore);
        m_held.reset();
    }

private:
    struct HeldKey {
        unsigned code;
        unsigned modifiersBefore;
        unsigned groupBefore;
    };

    X11Keymap& keymap()
    {
        if (!m_keymap) {
            // Each keyboard has a keymap of its own, and the server reports that of the one used last.
            const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
            XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
            XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
            m_keymap.emplace(m_display);
        }
        return *m_keymap;
    }

    /// Exactly these modifiers and this layout, which also sets Caps Lock and sticky keys aside.
    void setLocks(unsigned modifiers, unsigned group)
    {
        XkbLatchModifiers(m_display, XkbUseCoreKbd, XkbAllModifiersMask, 0);
        XkbLockModifiers(m_display, XkbUseCoreKbd, XkbAllModifiersMask, modifiers);
        XkbLockGroup(m_display, XkbUseCoreKbd, group);
    }

    Display* m_display;
    Window m_probe;
    std::optional<X11Keymap> m_keymap;
    std::optional<HeldKey> m_held;
};

class X11Keyboard final : public Keyboard {
public:
    std::unique_ptr<Typist> beginTyping() override
    {
        return UserInput::system().isAccessGranted() ? std::make_unique<X11Typist>(x11Display()) : nullptr;
    }
};

} // namespace

Keyboard& Keyboard::system()
{
    static X11Keyboard keyboard;
    return keyboard;
}

} // namespace platform
