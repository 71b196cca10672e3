// Finds the key that gives a character, borrowing an unused one where the layout has none. For Platform/ only.
#pragma once

#include "Platform/x11/X11Display.h"

#include <optional>
#include <vector>

struct _XkbDesc;

namespace platform {

/// A snapshot of the server's keymap. Borrowed keys are given back when it goes.
class X11Keymap {
public:
    struct Key {
        unsigned code = 0;
        unsigned modifiers = 0;
        /// Which of the user's layouts.
        unsigned group = 0;
    };

    explicit X11Keymap(Display* display);
    ~X11Keymap();
    X11Keymap(const X11Keymap&) = delete;
    X11Keymap& operator=(const X11Keymap&) = delete;

    std::optional<Key> keyFor(char32_t character, unsigned preferredGroup);

private:
    std::optional<Key> find(char32_t character, unsigned group) const;
    std::optional<Key> borrow(char32_t character, unsigned group);
    void bind(unsigned code, unsigned long symbol);

    Display* m_display;
    _XkbDesc* m_description;
    unsigned m_altGr;
    std::vector<unsigned> m_unusedCodes;
    size_t m_borrowCount = 0;
};

} // namespace platform
