/*
 * Reads all gamepads afresh for each call and merges them into one set of buttons. start must come
 * first, since without open devices the result is none.
 */
#include "Dovan/arcade/input/DovanArcadeController.h"

#include <cmath>

namespace dovan {
namespace {

constexpr float deadZone = 0.25F;

ArcadeInput axisInput(float stick, float dpad, ArcadeInput negative, ArcadeInput positive)
{
    // With the stick at 0.1 and the pad at -1, the stick is within the dead zone, so the pad
    // decides and the negative button results.
    const float value = std::abs(stick) > deadZone ? stick : dpad;
    if (std::abs(value) <= deadZone)
        return ArcadeInput::none;
    return value < 0 ? negative : positive;
}

} // namespace

ArcadeInput extendedGamepadInput(const platform::GamepadReading& reading)
{
    using enum ArcadeInput;
    return axisInput(reading.leftThumbstick.x, reading.dpad.x, left, right)
        | axisInput(reading.leftThumbstick.y, reading.dpad.y, down, up) | (reading.buttonA ? a : none)
        | (reading.buttonB ? b : none) | (reading.buttonMenu ? start : none) | (reading.buttonOptions ? select : none);
}

void DovanArcadeController::start()
{
    if (!m_gamepads)
        m_gamepads = platform::Gamepads::system();
    // Needs the devices opened above.
    m_heldAtStart = read();
}

ArcadeInput DovanArcadeController::input()
{
    const ArcadeInput held = read();
    // The first difference ends the holding back for all buttons: with a held since the start,
    // adding b yields both.
    if (held != m_heldAtStart)
        m_heldAtStart = ArcadeInput::none;
    return held - m_heldAtStart;
}

ArcadeInput DovanArcadeController::read() const
{
    ArcadeInput buttons = ArcadeInput::none;
    if (m_gamepads) {
        for (const platform::GamepadReading& reading : m_gamepads->read())
            buttons |= extendedGamepadInput(reading);
    }
    return buttons;
}

} // namespace dovan
