// The user's login password: checked by the system, and kept in the keychain and nowhere else.
#pragma once

#include "Platform/login/PasswordChecker.h"
#include "Platform/secrets/SecretStore.h"

#include <optional>

namespace dovan {

class DeepUnlockCredentialStore {
public:
    enum class Failure { invalidPassword, storageUnavailable };

    DeepUnlockCredentialStore(platform::SecretStore& keychain, platform::PasswordChecker& checker);

    /// A password that could not be typed is refused without the system being asked.
    QCoro::Task<bool> verifyPassword(std::shared_ptr<const platform::SecretBytes> password);
    QCoro::Task<bool> save(platform::SecretBytes password);
    QCoro::Task<std::optional<platform::SecretBytes>> readPassword();
    /// True also when none was saved.
    QCoro::Task<bool> removePassword();

private:
    platform::SecretStore& m_keychain;
    platform::PasswordChecker& m_checker;
};

} // namespace dovan
