// Types into a screen locker, and into nothing else.
#pragma once

#include <memory>

namespace platform {

/// One run of typing. When it goes it lets go of any key and puts the keymap back, so keep it until the receiver
/// has had time to read what was typed.
class Typist {
public:
    static constexpr char32_t returnKey = U'\r';

    virtual ~Typist() = default;

    /// Whether another program holds the whole keyboard, as lockers do. False where that cannot be known.
    virtual bool isKeyboardGrabbed() const = 0;
    /// Presses the key for a character, whatever the layout and the lock keys. False, and nothing is pressed, when
    /// the keyboard is not grabbed at that very moment, a modifier is held down, or no key can be found.
    virtual bool press(char32_t character) = 0;
    virtual void release() = 0;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;

    /// The real session's keyboard, through XTest.
    static Keyboard& system();

    /// Null where keys cannot be sent.
    virtual std::unique_ptr<Typist> beginTyping() = 0;
};

} // namespace platform
