#include "Platform/login/PasswordChecker.h"

#include "Platform/events/Background.h"
#include "Platform/loading/Module.h"
#include "Platform/login/Authenticator.h"

#include <QThreadPool>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

class PamPasswordChecker final : public PasswordChecker {
public:
    PamPasswordChecker() { m_checks.setMaxThreadCount(2); }

    QCoro::Task<bool> accepts(std::shared_ptr<const SecretBytes> password) override
    {
        auto check = [userName = currentUserName().toLocal8Bit(), password] {
            const auto authenticator = loadModule<Authenticator>("pam");
            return authenticator && authenticator->authenticate(userName, password->view());
        };
        const auto answer = runInBackground(m_checks, std::move(check));
        co_return co_await answer;
    }

private:
    /// A wrong password holds its thread for the seconds that PAM makes it wait. The shared pool, which Qt's painting
    /// waits on and which is kept small, must not be the one held.
    QThreadPool m_checks;
};

} // namespace

QString currentUserName()
{
    const passwd* user = getpwuid(getuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(getuid());
}

PasswordChecker& PasswordChecker::system()
{
    static PamPasswordChecker checker;
    return checker;
}

} // namespace platform
