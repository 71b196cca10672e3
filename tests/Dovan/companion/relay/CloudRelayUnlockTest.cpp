#include "Dovan/companion/relay/CompanionCloudRelayService.h"

#include "Platform/cloud/WebDavDatabase.h"
#include "tests/Dovan/companion/relay/RelayFixture.h"
#include "tests/support/Desktop.h"
#include "tests/support/LockScreen.h"
#include "tests/support/WebDav.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace dovan;
using namespace platform;
using namespace test;

namespace {

/// Dovan's relay and Deep Unlock over the desktop's real Apache, keychain, session, screen locker and keyboard, with
/// the companion client on the other side of the cloud account.
class CloudRelayUnlockOnDesktop : public testing::Test {
protected:
    CloudRelayUnlockOnDesktop()
    {
        startLocker(loginPassword);
        run("setxkbmap", {"de"});
        startServices({"keychain", "webdav"});
        EXPECT_TRUE(finish(saveCloudAccount(SecretStore::system(), account)));
        defaults.set(keys::companionSetupEnabled, true);
        provider.setUnlockDeviceID(relay.deviceID());
        // As the nearby link's fan-out does in the program.
        QObject::connect(&provider, &CompanionStatusProvider::snapshotDue, &relay,
                         [this] { relay.statusSnapshotDidChange(provider.makeStatusSnapshot()); });
        unlock.start();
    }

    /// The lines that the companion client printed, as JSON.
    QList<QJsonObject> companion(const QStringList& arguments)
    {
        const auto result = run(programPath("dovan-companion"),
                                QStringList{"relay"} + arguments
                                    + QStringList{"--server", account.server.toString(), "--user", account.user,
                                                  "--device", relay.deviceID()},
                                (account.password + '\n' + account.keyText() + '\n').toUtf8());
        QList<QJsonObject> lines;
        for (const auto& line : result.output.split('\n', Qt::SkipEmptyParts))
            lines << QJsonDocument::fromJson(line.toUtf8()).object();
        return lines;
    }
    bool offersChallenge()
    {
        const auto status = companion({"status"}).value(0)["payload"].toObject()["unlockStatus"].toObject();
        return status.contains("challenge");
    }

    const CloudAccount account = webDavAccount();
    Clock& clock = Clock::system();
    PreferenceStore& defaults = PreferenceStore::standard();
    NotificationCenter center;
    HttpClient http;
    WebDavDatabase cloud{companionCloudContainer, SecretStore::system(), http, clock};
    CompanionPairingStore pairings{SecretStore::system(), defaults, clock};
    DeepUnlockService unlock{{clock, defaults, center, Session::system(), PowerSource::system(), UserInput::system(),
                              Keyboard::system(), PasswordChecker::system(), SecretStore::system(), cloud, pairings}};
    CompanionOutputControls outputs{[] { return nullptr; }, Backlight("/nonexistent")};
    ThermalMonitor thermal{"/nonexistent"};
    FakeCompanionSource source;
    CompanionStatusProvider provider{
        {clock, defaults, center, PowerSource::system(), unlock, outputs, thermal, QDir::homePath()}, &source};
    CompanionCommandExecution execution{
        {clock, Session::system(), outputs, [](const QUrl&) -> QCoro::Task<bool> { co_return false; }, QUrl()}};
    CompanionCloudRelayService relay{{clock, defaults, &cloud, unlock, "desk"}, &source, &provider, execution};
};

TEST_F(CloudRelayUnlockOnDesktop, TheApprovedAccountUnlocksTheRealLockerThroughTheRelayAlone)
{
    // Approves the account that is signed in now, and no nearby companion.
    ASSERT_EQ(finish(unlock.enable(SecretBytes::fromText(loginPassword))), std::nullopt);
    relay.setEnabled(true);
    ASSERT_TRUE(eventually([&] { return relay.isReady(); }));

    lockScreen();
    ASSERT_TRUE(eventually([] { return Session::system().lockState() == true; }));
    ASSERT_TRUE(eventually([&] { return offersChallenge(); }));
    const auto lines = companion({"command", "deepUnlock"});
    EXPECT_EQ(lines.value(0)["payload"].toObject()["message"], "deepUnlock.confirmed");
    EXPECT_TRUE(eventually([] { return !isScreenLocked(); }));
}

} // namespace
