// A set of the console's eight buttons.
#pragma once

#include <cstdint>

namespace dovan {

enum class ArcadeInput : std::uint8_t {
    none = 0,
    right = 1,
    left = 2,
    up = 4,
    down = 8,
    a = 16,
    b = 32,
    select = 64,
    start = 128,
};

constexpr ArcadeInput operator|(ArcadeInput first, ArcadeInput second)
{
    return ArcadeInput(std::uint8_t(first) | std::uint8_t(second));
}

constexpr ArcadeInput& operator|=(ArcadeInput& buttons, ArcadeInput more)
{
    return buttons = buttons | more;
}

/// The buttons of `first` that are not in `second`.
constexpr ArcadeInput operator-(ArcadeInput first, ArcadeInput second)
{
    return ArcadeInput(std::uint8_t(first) & ~std::uint8_t(second));
}

} // namespace dovan
