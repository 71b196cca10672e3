// The real Deep Unlock service over a fake locker, keychain and cloud. Header only, for the tests that link it.
#pragma once

#include "Dovan/unlock/DeepUnlockService.h"
#include "Platform/events/Completion.h"
#include "tests/support/FakeSession.h"
#include "tests/support/MemoryCloudDatabase.h"
#include "tests/support/MemorySecretStore.h"
#include "tests/support/TestEngine.h"

namespace test {

inline const QString loginPassword = "Pä55 w0rd!";

/// Unlocks the session when the login password and Return have been typed.
struct FakeLocker : platform::Keyboard {
    struct Typist : platform::Typist {
        explicit Typist(FakeLocker& locker)
            : locker(locker)
        {
        }
        ~Typist() override { locker.isKeyDown = false; }
        bool isKeyboardGrabbed() const override { return locker.hasGrab; }
        void release() override { locker.isKeyDown = false; }
        bool press(char32_t character) override
        {
            locker.isKeyDown = true;
            locker.typed += QString::fromUcs4(&character, 1);
            if (locker.typed.endsWith(loginPassword + '\r'))
                locker.session.setLockState(false);
            locker.afterKey();
            return true;
        }

        FakeLocker& locker;
    };

    explicit FakeLocker(FakeSession& session)
        : session(session)
    {
    }

    std::unique_ptr<platform::Typist> beginTyping() override { return std::make_unique<Typist>(*this); }

    FakeSession& session;
    QString typed;
    bool hasGrab = true;
    bool isKeyDown = false;
    std::function<void()> afterKey = [] {};
};

struct FakePasswordChecker : platform::PasswordChecker {
    QCoro::Task<bool> accepts(std::shared_ptr<const platform::SecretBytes> password) override
    {
        ++checkCount;
        if (const auto waiting = pause)
            co_await *waiting;
        co_return password->toByteArray() == loginPassword.toUtf8();
    }

    int checkCount = 0;
    /// While present, answers wait for it.
    std::optional<platform::Completion<bool>> pause;
};

/// Started as at launch: not set up, unlocked, signed out and without companions.
struct TestDeepUnlock {
    TestDeepUnlock(ManualClock& clock, platform::PreferenceStore& defaults, platform::NotificationCenter& center)
        : input(clock)
        , cloud(clock)
        , pairings(keychain, defaults, clock)
        , service({clock, defaults, center, session, power, input, locker, checker, keychain, cloud, pairings})
    {
        service.start();
    }

    FakeSession session;
    FakePowerSource power;
    FakeUserInput input;
    FakeLocker locker{session};
    FakePasswordChecker checker;
    MemorySecretStore keychain;
    MemoryCloudDatabase cloud;
    dovan::CompanionPairingStore pairings;
    dovan::DeepUnlockService service;
};

} // namespace test
