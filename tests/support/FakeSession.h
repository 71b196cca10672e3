// A login session that the test locks and unlocks.
#pragma once

#include "Platform/session/Session.h"

namespace test {

/// Starts unlocked and on the console.
class FakeSession : public platform::Session {
public:
    FakeSession() { setLockState(false); }

    void setLockState(std::optional<bool> lockState) { setState(lockState, true); }
    void leaveConsole() { setState(std::nullopt, false); }

    void requestLock() override
    {
        ++lockRequests;
        if (hasLocker)
            setLockState(true);
    }
    void declareUserActivity() override { ++activityDeclarations; }

    bool hasLocker = true;
    int lockRequests = 0;
    int activityDeclarations = 0;
};

} // namespace test
