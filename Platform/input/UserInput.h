// Watching for the user's input and standing in for it: what Dovan's texts call "Accessibility".
#pragma once

#include "Platform/time/Clock.h"

#include <optional>

namespace platform {

class UserInput {
public:
    /// Why nothing can be granted on this session, which is what a view should say.
    enum class AccessLack { none, waylandSession, noTypingExtension };

    virtual ~UserInput() = default;

    /// The real session's input, through X11.
    static UserInput& system();

    /// True on a real X11 session with XTest. Nobody is ever asked.
    virtual bool isAccessGranted() const = 0;
    virtual AccessLack accessLack() const
    {
        return isAccessGranted() ? AccessLack::none : AccessLack::noTypingExtension;
    }
    /// How long ago the last key or pointer event was, where that can be known.
    virtual std::optional<Duration> idleTime() const = 0;
    /// Moves the pointer by a pixel and back, which resets the idle time.
    virtual void nudgePointer() = 0;
};

} // namespace platform
