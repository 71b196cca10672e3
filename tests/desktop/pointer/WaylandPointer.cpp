// Moves and clicks a pointer of its own on a Wayland compositor, for the commands that it reads:
//
//   wayland-pointer WIDTH HEIGHT <COMMANDS        each line "X Y" moves it, "X Y BUTTON" clicks there too
//
// BUTTON is 1 for the left button, 2 for the middle one and 3 for the right one. Each line is answered with "done"
// once the compositor has taken it.
#include "virtual-pointer.h"

#include <wayland-client.h>

// Written for C, so it is compiled here, after the header has declared its names with C linkage.
#include "virtual-pointer.c"

#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
};

void announce(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void forget(void*, wl_registry*, uint32_t) {}

constexpr uint32_t linuxButton(int button)
{
    constexpr uint32_t left = 0x110;
    constexpr uint32_t right = 0x111;
    constexpr uint32_t middle = 0x112;
    return button == 3 ? right : button == 2 ? middle : left;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: wayland-pointer WIDTH HEIGHT\n";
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
    wl_registry_add_listener(wl_display_get_registry(display), &listener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.pointers) {
        std::cerr << "The compositor offers no virtual pointer.\n";
        return 1;
    }
    auto* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, globals.seat);
    wl_display_roundtrip(display);
    std::cout << "ready" << std::endl;

    uint32_t time = 0;
    for (std::string line; std::getline(std::cin, line);) {
        // Each line comes a second after the last, as far as the clients can tell, so that two clicks at one place
        // are never taken for a double click.
        constexpr uint32_t lineInterval = 1000;
        time += lineInterval;
        std::istringstream words(line);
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
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_disconnect(display);
    return 0;
}
