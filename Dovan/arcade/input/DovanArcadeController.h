// Turns every connected game controller into the console's buttons.
#pragma once

#include "DovanArcadeCore/engine/ArcadeInput.h"
#include "Platform/input/Gamepads.h"

namespace dovan {

/// The stick wins over the pad on each axis on which it is pushed.
ArcadeInput extendedGamepadInput(const platform::GamepadReading& reading);

/// Read just before each frame, on the engine's executor, so a game that stands still reads nothing.
class DovanArcadeController {
public:
    /// Opens the devices, the first time. What is held now counts only once the player changes it.
    void start();
    /// The buttons of all controllers together.
    ArcadeInput input();
    /// Lets go of the devices.
    void stop() { m_gamepads.reset(); }

private:
    ArcadeInput read() const;

    std::unique_ptr<platform::Gamepads> m_gamepads;
    ArcadeInput m_heldAtStart = ArcadeInput::none;
};

} // namespace dovan
