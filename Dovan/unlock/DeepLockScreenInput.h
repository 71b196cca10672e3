// Types the password on the lock screen, making sure before every key that it still is the lock screen.
#pragma once

#include "Dovan/unlock/DeepUnlockServices.h"

namespace dovan {

/// Keep it until the locker has read the keys. Destroying it stops the typing and leaves the keyboard as it was.
class DeepLockScreenInput : public QObject {
public:
    enum class Failure {
        /// The session is no longer locked, no locker holds the keyboard, or the caller said stop.
        unsafeSession,
        permissionRequired,
        /// The password cannot be typed.
        eventUnavailable,
    };

    using Check = std::function<QCoro::Task<bool>()>;

    explicit DeepLockScreenInput(const DeepUnlockServices& services);

    /// Types the password, then Return.
    QCoro::Task<std::optional<Failure>> typePassword(platform::SecretBytes password, Check shouldContinue);

private:
    QCoro::Task<std::optional<Failure>> typeCharacter(char32_t character, Check shouldContinue);
    QCoro::Task<std::optional<Failure>> press(char32_t character, Check shouldContinue);

    const DeepUnlockServices& m_services;
    std::unique_ptr<platform::Typist> m_typist;
};

} // namespace dovan
