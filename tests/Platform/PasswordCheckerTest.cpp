#include "Platform/login/PasswordChecker.h"

#include "tests/support/Desktop.h"
#include "tests/support/LockScreen.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace test;

namespace {

bool accepts(const QString& password)
{
    return finish(PasswordChecker::system().accepts(std::make_shared<SecretBytes>(SecretBytes::fromText(password))));
}

} // namespace

TEST(PasswordCheckerOnDesktop, AcceptsOnlyAPasswordThatPamAskedForAndAccepted)
{
    startLocker("Pä55 w0rd!");
    EXPECT_TRUE(accepts("Pä55 w0rd!"));
    EXPECT_FALSE(accepts("Pä55 w0rd"));

    run("sh", {"-c", "echo 'auth sufficient pam_permit.so' >/run/login && mount --bind /run/login /etc/pam.d/login"});
    EXPECT_FALSE(accepts("anything"));
}
