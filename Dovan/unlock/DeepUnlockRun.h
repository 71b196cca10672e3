// One accepted unlock: wakes the display, types the saved password and waits to see the screen unlock.
#pragma once

#include "Dovan/unlock/DeepLockScreenInput.h"
#include "Dovan/unlock/DeepUnlockCredentialStore.h"
#include "Dovan/unlock/DeepUnlockOutcome.h"

namespace dovan {

class DeepUnlockRun : public QObject {
public:
    /// `isStillAuthorized` is asked before each step and each key.
    DeepUnlockRun(const DeepUnlockServices& services, DeepUnlockCredentialStore& credentials,
                  DeepLockScreenInput::Check isStillAuthorized);

    QCoro::Task<DeepUnlockOutcome> perform();

private:
    QCoro::Task<bool> mayGoOn();
    QCoro::Task<DeepUnlockOutcome> awaitUnlockConfirmation();

    const DeepUnlockServices& m_services;
    DeepUnlockCredentialStore& m_credentials;
    DeepLockScreenInput::Check m_isStillAuthorized;
    DeepLockScreenInput m_input;
};

} // namespace dovan
