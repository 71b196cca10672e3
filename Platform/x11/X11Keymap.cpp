#include "Platform/x11/X11Keymap.h"

#include <algorithm>

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <xkbcommon/xkbcommon.h>

namespace platform {

X11Keymap::X11Keymap(Display* display)
    : m_display(display)
    , m_description(XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd))
    , m_altGr(XkbKeysymToModifiers(display, XK_ISO_Level3_Shift))
{
    if (!m_description)
        return;
    // The lowest code stands for "no key" in some toolkits.
    for (unsigned code = m_description->max_key_code; code > m_description->min_key_code; --code) {
        if (XkbKeyNumSyms(m_description, code) == 0)
            m_unusedCodes.push_back(code);
    }
}

X11Keymap::~X11Keymap()
{
    for (size_t index = 0; index < std::min(m_borrowCount, m_unusedCodes.size()); ++index)
        bind(m_unusedCodes[index], NoSymbol);
    XSync(m_display, False);
    if (m_description)
        XkbFreeKeyboard(m_description, XkbAllComponentsMask, True);
}

std::optional<X11Keymap::Key> X11Keymap::keyFor(char32_t character, unsigned preferredGroup)
{
    if (!m_description)
        return std::nullopt;
    for (unsigned offset = 0; offset < XkbNumKbdGroups; ++offset) {
        if (const auto key = find(character, (preferredGroup + offset) % XkbNumKbdGroups))
            return key;
    }
    return borrow(character, preferredGroup);
}

std::optional<X11Keymap::Key> X11Keymap::find(char32_t character, unsigned group) const
{
    for (unsigned code = m_description->min_key_code; code <= m_description->max_key_code; ++code) {
        for (const unsigned modifiers : {0U, unsigned(ShiftMask), m_altGr, m_altGr | ShiftMask}) {
            unsigned consumed = 0;
            KeySym symbol = NoSymbol;
            XkbTranslateKeyCode(m_description, code, XkbBuildCoreState(modifiers, group), &consumed, &symbol);
            if (!IsKeypadKey(symbol) && xkb_keysym_to_utf32(symbol) == character)
                return Key{code, modifiers, group};
        }
    }
    return std::nullopt;
}

std::optional<X11Keymap::Key> X11Keymap::borrow(char32_t character, unsigned group)
{
    const KeySym symbol = xkb_utf32_to_keysym(character);
    if (m_unusedCodes.empty() || symbol == NoSymbol)
        return std::nullopt;
    // In turn, because the receiver looks a key up only when it gets round to the event.
    const unsigned code = m_unusedCodes[m_borrowCount++ % m_unusedCodes.size()];
    bind(code, symbol);
    return Key{code, 0, group};
}

void X11Keymap::bind(unsigned code, unsigned long symbol)
{
    // Given once, a letter would become a pair of lower and upper case.
    KeySym levels[] = {symbol, symbol};
    XChangeKeyboardMapping(m_display, int(code), std::size(levels), levels, 1);
}

} // namespace platform
