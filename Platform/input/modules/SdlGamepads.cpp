// Game controllers through SDL, which knows where most models have their buttons.
#include "Platform/input/Gamepads.h"

#include <SDL.h>

#include <map>

namespace platform {
namespace {

GamepadReading readingOf(SDL_GameController* controller)
{
    const auto axis = [&](SDL_GameControllerAxis axis) {
        return float(SDL_GameControllerGetAxis(controller, axis)) / -SDL_JOYSTICK_AXIS_MIN;
    };
    const auto isDown = [&](SDL_GameControllerButton button) {
        return SDL_GameControllerGetButton(controller, button) != 0;
    };
    return {
        // SDL's vertical axis points down.
        .leftThumbstick = {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)},
        .dpad = {float(isDown(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - isDown(SDL_CONTROLLER_BUTTON_DPAD_LEFT)),
                 float(isDown(SDL_CONTROLLER_BUTTON_DPAD_UP) - isDown(SDL_CONTROLLER_BUTTON_DPAD_DOWN))},
        .buttonA = isDown(SDL_CONTROLLER_BUTTON_A),
        .buttonB = isDown(SDL_CONTROLLER_BUTTON_B),
        .buttonMenu = isDown(SDL_CONTROLLER_BUTTON_START),
        .buttonOptions = isDown(SDL_CONTROLLER_BUTTON_BACK),
    };
}

class SdlGamepads : public Gamepads {
public:
    SdlGamepads()
    {
        // SDL is a guest here: the signals are Dovan's, and so is the window that has the focus.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        m_isReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }

    ~SdlGamepads() override
    {
        m_open.clear();
        if (m_isReady)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    std::vector<GamepadReading> read() override
    {
        if (!m_isReady)
            return {};
        SDL_GameControllerUpdate();
        // Only the present state matters, and unread events would pile up.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        followConnections();

        std::vector<GamepadReading> readings;
        for (const auto& [id, controller] : m_open) {
            if (controller)
                readings.push_back(readingOf(controller.get()));
        }
        return readings;
    }

private:
    using Controller = std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>;

    /// A device that is no controller or will not open stays in the table as null, so that it is tried only once.
    void followConnections()
    {
        std::map<SDL_JoystickID, Controller> connected;
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
            if (m_open.contains(id))
                connected.insert(m_open.extract(id));
            else
                connected.emplace(id, Controller(SDL_GameControllerOpen(index), SDL_GameControllerClose));
        }
        m_open = std::move(connected);
    }

    bool m_isReady = false;
    std::map<SDL_JoystickID, Controller> m_open;
};

} // namespace
} // namespace platform

DOVAN_MODULE(platform::Gamepads, platform::SdlGamepads)
