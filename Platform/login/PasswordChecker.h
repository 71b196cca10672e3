// Asks the system whether a password is the current user's login password.
#pragma once

#include "Platform/secrets/SecretBytes.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace platform {

/// The login name of the user who runs Dovan.
QString currentUserName();

class PasswordChecker {
public:
    virtual ~PasswordChecker() = default;

    /// PAM, on another thread: it takes seconds to refuse a password.
    static PasswordChecker& system();

    /// False also when the system cannot be asked.
    virtual QCoro::Task<bool> accepts(std::shared_ptr<const SecretBytes> password) = 0;
};

} // namespace platform
