/*
 * Joins the buttons of all held sources with a short pulse of new presses, which setKey starts and
 * takeFrameInput uses up.
 */
#include "Dovan/arcade/input/ArcadeHeldKeys.h"

namespace dovan {

void ArcadeHeldKeys::setKey(ArcadeInput buttons, bool isPressed, const QString& source)
{
    if (!isPressed) {
        m_keyboardKeys.remove(source);
        return;
    }
    if (const ArcadeInput newlyPressed = buttons - keyboardInput(); newlyPressed != ArcadeInput::none) {
        // A further new press restarts the count for every button still in the pulse.
        m_pulseInput |= newlyPressed;
        m_pulseFrames = pulseLength;
    }
    m_keyboardKeys[source] = buttons;
}

ArcadeInput ArcadeHeldKeys::takeFrameInput()
{
    // Read before the countdown, so the sixth frame still has the pulse.
    const ArcadeInput input = keyboardInput() | m_pulseInput;
    if (m_pulseFrames > 0 && --m_pulseFrames == 0)
        m_pulseInput = ArcadeInput::none;
    return input;
}

ArcadeInput ArcadeHeldKeys::keyboardInput() const
{
    ArcadeInput held = ArcadeInput::none;
    for (const ArcadeInput buttons : m_keyboardKeys)
        held |= buttons;
    return held;
}

} // namespace dovan
