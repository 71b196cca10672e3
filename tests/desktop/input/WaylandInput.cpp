// A pointer and a keyboard of its own on a Wayland compositor, driven by the commands that it reads:
//
//   wayland-input WIDTH HEIGHT <COMMANDS        "X Y" moves the pointer, "X Y BUTTON" clicks there too, and
//                                               "key NAME" presses and lets go of a key, such as "key Escape"
//
// BUTTON is 1 for the left button, 2 for the middle one and 3 for the right one. Each line is answered with "done"
// once the compositor has taken it, or "unknown" for a key that the keyboard does not have. The keyboard is there
// for as long as the program runs, as a real one is: a new one makes each client take its layout before its keys.
#include "virtual-keyboard.h"
#include "virtual-pointer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

// Written for C, so it is compiled here, after the headers have declared their names with C linkage.
#include "virtual-keyboard.c"
#include "virtual-pointer.c"

#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
};

void announce(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void forget(void*, wl_registry*, uint32_t) {}

constexpr uint32_t linuxButton(int button)
{
    constexpr uint32_t left = 0x110;
    constexpr uint32_t right = 0x111;
    constexpr uint32_t middle = 0x112;
    return button == 3 ? right : button == 2 ? middle : left;
}

/// The default layout, as the compositor's own keyboards have it.
class Keyboard {
public:
    Keyboard(zwp_virtual_keyboard_manager_v1* keyboards, wl_seat* seat)
        : m_context(xkb_context_new(XKB_CONTEXT_NO_FLAGS))
        , m_keymap(xkb_keymap_new_from_names(m_context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS))
        , m_keyboard(zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboards, seat))
    {
        char* text = xkb_keymap_get_as_string(m_keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        const std::size_t size = std::strlen(text) + 1;
        const int file = memfd_create("keymap", MFD_CLOEXEC);
        if (write(file, text, size) == ssize_t(size))
            zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, file, size);
        close(file);
        std::free(text);
    }
    ~Keyboard()
    {
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
        xkb_keymap_unref(m_keymap);
        xkb_context_unref(m_context);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    /// Answers whether the layout has that key.
    bool press(const std::string& name, uint32_t& time)
    {
        const auto code = evdevCode(xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS));
        if (!code)
            return false;
        for (const uint32_t state : {WL_KEYBOARD_KEY_STATE_PRESSED, WL_KEYBOARD_KEY_STATE_RELEASED})
            zwp_virtual_keyboard_v1_key(m_keyboard, ++time, *code, state);
        return true;
    }

private:
    /// Of the key that gives the symbol without a modifier.
    std::optional<uint32_t> evdevCode(xkb_keysym_t symbol) const
    {
        // Key codes of the layout are the kernel's, offset by 8.
        constexpr uint32_t evdevOffset = 8;
        for (xkb_keycode_t key = xkb_keymap_min_keycode(m_keymap); key <= xkb_keymap_max_keycode(m_keymap); ++key) {
            const xkb_keysym_t* symbols = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(m_keymap, key, 0, 0, &symbols);
            if (symbol != XKB_KEY_NoSymbol && count > 0 && symbols[0] == symbol)
                return key - evdevOffset;
        }
        return std::nullopt;
    }

    xkb_context* m_context;
    xkb_keymap* m_keymap;
    zwp_virtual_keyboard_v1* m_keyboard;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: wayland-input WIDTH HEIGHT\n";
        return 2;
    }
    const uint32_t width = std::stoul(argv[1]);
    const uint32_t height = std::stoul(argv[2]);
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::cerr << "There is no Wayland compositor to connect to.\n";
        return 1;
    }
    Globals globals;
    const wl_registry_listener listener{announce, forget};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.pointers || !globals.keyboards) {
        std::cerr << "The compositor offers no virtual pointer or keyboard.\n";
        return 1;
    }
    auto* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    auto keyboard = std::make_unique<Keyboard>(globals.keyboards, globals.seat);
    wl_display_roundtrip(display);
    std::cout << "ready" << std::endl;

    uint32_t time = 0;
    for (std::string line; std::getline(std::cin, line);) {
        // Each line comes a second after the last, as far as the clients can tell, so that two clicks at one place
        // are never taken for a double click.
        constexpr uint32_t lineInterval = 1000;
        time += lineInterval;
        std::istringstream words(line);
        if (line.starts_with("key ")) {
            std::string name;
            words >> name >> name;
            const bool isKnown = keyboard->press(name, time);
            wl_display_roundtrip(display);
            std::cout << (isKnown ? "done" : "unknown") << std::endl;
            continue;
        }
        uint32_t x = 0;
        uint32_t y = 0;
        int button = 0;
        words >> x >> y >> button;
        zwlr_virtual_pointer_v1_motion_absolute(pointer, ++time, x, y, width, height);
        zwlr_virtual_pointer_v1_frame(pointer);
        if (button > 0) {
            for (const uint32_t state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
                zwlr_virtual_pointer_v1_button(pointer, ++time, linuxButton(button), state);
                zwlr_virtual_pointer_v1_frame(pointer);
            }
        }
        wl_display_roundtrip(display);
        std::cout << "done" << std::endl;
    }
    keyboard.reset();
    zwlr_virtual_pointer_v1_destroy(pointer);
    // Disconnecting frees the connection alone, not the objects that were made on it.
    zwp_virtual_keyboard_manager_v1_destroy(globals.keyboards);
    zwlr_virtual_pointer_manager_v1_destroy(globals.pointers);
    wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
