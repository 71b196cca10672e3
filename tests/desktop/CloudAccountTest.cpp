#include "tests/desktop/RunningDovan.h"
#include "tests/support/WebDav.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

CommandResult signIn(const QString& input, const QStringList& options = {})
{
    const auto account = webDavAccount();
    return run(programPath("dovan"), QStringList{"cloud", "sign-in", account.server.toString(), account.user} + options,
               input.toUtf8());
}

QString shownKey()
{
    return dovan({"cloud", "show-key"}).output;
}

} // namespace

TEST(CloudAccountOnDesktop, SignsInOnlyToAWorkingAccountAndKeepsItsSecretsInTheKeychain)
{
    const QString password = webDavAccount().password;
    startServices({"webdav"});
    EXPECT_EQ(signIn(password).exitCode, 1);
    startServices({"keychain"});
    EXPECT_EQ(signIn("wrong\n").errors,
              "dovan: Could not sign in: The server did not accept the user name and password.");
    EXPECT_EQ(signIn(password + "\nnot a key\n", {"--existing-key"}).exitCode, 1);
    EXPECT_EQ(dovan({"cloud", "show-key"}).exitCode, 1);

    EXPECT_EQ(signIn(password + '\n').exitCode, 0);
    const QString key = shownKey();
    EXPECT_TRUE(platform::CloudAccount::keyFromText(key));
    EXPECT_EQ(signIn(password).exitCode, 0);
    EXPECT_EQ(shownKey(), key);
    EXPECT_EQ(run("grep", {"-rlF", "-e", key, "-e", password, qEnvironmentVariable("PRIVATE_DESKTOP")}).output, "");

    EXPECT_EQ(dovan({"cloud", "sign-out"}).exitCode, 0);
    EXPECT_EQ(shownKey(), "");
    EXPECT_EQ(signIn(password).exitCode, 0);
    EXPECT_NE(shownKey(), key);
    EXPECT_EQ(signIn(password + '\n' + key, {"--existing-key"}).exitCode, 0);
    EXPECT_EQ(shownKey(), key);
}
