// Locks the screen at once, for a companion's lock command.
#pragma once

#include "Platform/session/Session.h"
#include "Platform/time/Clock.h"

namespace dovan::DeepMacLock {

enum class Failure {
    /// Nothing locked the screen when asked to.
    unavailable,
    /// The lock state is unknown.
    unsafeSession,
};

/// No failure means that the session reported itself locked.
QCoro::Task<std::optional<Failure>> lockScreen(platform::Session& session, platform::Clock& clock);

} // namespace dovan::DeepMacLock
