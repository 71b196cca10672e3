#include "Platform/input/GlobalShortcut.h"

#include <QChar>

#include <array>

#include <X11/XF86keysym.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

// Xlib's name for int.
#undef Status

namespace platform {
namespace {

constexpr std::array<std::pair<Qt::Key, KeySym>, 26> namedKeys{{
    {Qt::Key_Escape, XK_Escape},
    {Qt::Key_Tab, XK_Tab},
    {Qt::Key_Backtab, XK_Tab},
    {Qt::Key_Backspace, XK_BackSpace},
    {Qt::Key_Return, XK_Return},
    {Qt::Key_Enter, XK_KP_Enter},
    {Qt::Key_Insert, XK_Insert},
    {Qt::Key_Delete, XK_Delete},
    {Qt::Key_Pause, XK_Pause},
    {Qt::Key_Print, XK_Print},
    {Qt::Key_Home, XK_Home},
    {Qt::Key_End, XK_End},
    {Qt::Key_Left, XK_Left},
    {Qt::Key_Up, XK_Up},
    {Qt::Key_Right, XK_Right},
    {Qt::Key_Down, XK_Down},
    {Qt::Key_PageUp, XK_Page_Up},
    {Qt::Key_PageDown, XK_Page_Down},
    {Qt::Key_ScrollLock, XK_Scroll_Lock},
    {Qt::Key_Menu, XK_Menu},
    {Qt::Key_MediaPlay, XF86XK_AudioPlay},
    {Qt::Key_MediaStop, XF86XK_AudioStop},
    {Qt::Key_MediaPrevious, XF86XK_AudioPrev},
    {Qt::Key_MediaNext, XF86XK_AudioNext},
    {Qt::Key_Calculator, XF86XK_Calculator},
    {Qt::Key_Favorites, XF86XK_Favorites},
}};

KeySym symbolFor(Qt::Key key)
{
    for (const auto& [named, symbol] : namedKeys) {
        if (named == key)
            return symbol;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return XK_F1 + (key - Qt::Key_F1);
    return char32_t(key) <= QChar::LastValidCodePoint ? xkb_utf32_to_keysym(QChar::toLower(char32_t(key))) : NoSymbol;
}

unsigned maskFor(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) | (modifiers & Qt::ControlModifier ? ControlMask : 0)
        | (modifiers & Qt::AltModifier ? Mod1Mask : 0) | (modifiers & Qt::MetaModifier ? Mod4Mask : 0);
}

} // namespace

GlobalShortcut::GlobalShortcut(QKeyCombination chord, std::function<void()> onPressed)
    : m_chord(chord)
    , m_onPressed(std::move(onPressed))
    , m_display(openX11Display())
{
    if (!m_display)
        return;
    XkbSetDetectableAutoRepeat(m_display, True, nullptr);
    m_status = grab();
    m_notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(m_display), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

GlobalShortcut::~GlobalShortcut()
{
    if (!m_display)
        return;
    m_notifier.reset();
    // Said aloud, since the server may serve the next grab before it notices the closed connection.
    XUngrabKey(m_display, AnyKey, AnyModifier, DefaultRootWindow(m_display));
    XCloseDisplay(m_display);
}

GlobalShortcut::Status GlobalShortcut::grab()
{
    const auto symbol = symbolFor(m_chord.key());
    const int keyCode = symbol == NoSymbol ? 0 : XKeysymToKeycode(m_display, symbol);
    if (m_status == Status::held && keyCode == m_keyCode)
        return m_status;

    const Window root = DefaultRootWindow(m_display);
    XUngrabKey(m_display, AnyKey, AnyModifier, root);
    m_keyCode = keyCode;
    if (keyCode == 0)
        return Status::noSuchKey;

    const X11ErrorTrap trap(m_display);
    const unsigned capsLock = LockMask;
    const unsigned numLock = XkbKeysymToModifiers(m_display, XK_Num_Lock);
    for (const unsigned locks : {0U, capsLock, numLock, capsLock | numLock})
        XGrabKey(m_display, keyCode, maskFor(m_chord.keyboardModifiers()) | locks, root, False, GrabModeAsync,
                 GrabModeAsync);
    if (!trap.caughtError())
        return Status::held;
    XUngrabKey(m_display, AnyKey, AnyModifier, root);
    return Status::takenByAnother;
}

void GlobalShortcut::readEvents()
{
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == MappingNotify) {
            // Another layout may have the key elsewhere.
            XRefreshKeyboardMapping(&event.xmapping);
            m_status = grab();
        } else if ((event.type == KeyPress || event.type == KeyRelease) && int(event.xkey.keycode) == m_keyCode) {
            const bool wasDown = std::exchange(m_isDown, event.type == KeyPress);
            if (m_isDown && !wasDown)
                QMetaObject::invokeMethod(m_notifier.get(), m_onPressed, Qt::QueuedConnection);
        }
    }
}

bool GlobalShortcut::isSupported()
{
    return x11Display() != nullptr;
}

} // namespace platform
