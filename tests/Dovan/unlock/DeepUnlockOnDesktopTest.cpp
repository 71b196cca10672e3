#include "Dovan/unlock/DeepUnlockService.h"

#include "Dovan/engine/settings/SettingKeys.h"
#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/protocol/CompanionDeviceID.h"
#include "Dovan/unlock/views/DeepUnlockSettingsSection.h"
#include "Platform/cloud/WebDavDatabase.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "tests/support/Desktop.h"
#include "tests/support/LockScreen.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace dovan;
using namespace platform;
using namespace std::chrono_literals;
using namespace test;
using Outcome = DeepUnlockOutcome;

namespace {

const QString loginPassword = "Pä55 w0rd!";

/// The real clock, which the test can move ahead.
struct AdjustableClock : Clock {
    QDateTime now() const override { return system().now().addMSecs(ahead.count()); }
    Duration uptime() const override { return system().uptime() + ahead; }
    Duration sinceBoot() const override { return system().sinceBoot() + ahead; }
    Timer schedule(Duration delay, bool repeats, std::function<void()> callback) override
    {
        return repeats ? system().every(delay, std::move(callback)) : system().after(delay, std::move(callback));
    }

    Duration ahead{0};
};

/// The real keyboard, counting the keys that reached the X server.
struct WatchedKeyboard : Keyboard {
    struct Typist : platform::Typist {
        Typist(WatchedKeyboard& owner, std::unique_ptr<platform::Typist> typist)
            : owner(owner)
            , typist(std::move(typist))
        {
        }
        bool isKeyboardGrabbed() const override { return typist->isKeyboardGrabbed(); }
        void release() override
        {
            typist->release();
            if (std::exchange(owner.isInterrupting, false))
                owner.interruption();
        }
        bool press(char32_t character) override
        {
            const bool isPressed = typist->press(character);
            if (isPressed && ++owner.pressCount == owner.interruptAfter)
                owner.isInterrupting = true;
            return isPressed;
        }

        WatchedKeyboard& owner;
        std::unique_ptr<platform::Typist> typist;
    };

    std::unique_ptr<platform::Typist> beginTyping() override
    {
        auto typist = Keyboard::system().beginTyping();
        return typist ? std::make_unique<Typist>(*this, std::move(typist)) : nullptr;
    }

    int pressCount = 0;
    /// Once that many keys have gone down and up again.
    int interruptAfter = -1;
    std::function<void()> interruption;
    bool isInterrupting = false;
};

/// Every message logged while it lives.
class LogRecorder {
public:
    LogRecorder() { s_previous = qInstallMessageHandler(record); }
    ~LogRecorder() { qInstallMessageHandler(s_previous); }
    static QString logged() { return s_logged; }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        s_logged += message + '\n';
        s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QString s_logged;
};

/// The files of the private desktop (home, logs, runtime folders) that contain these bytes.
QStringList filesContaining(const QByteArray& bytes)
{
    QStringList found;
    for (const QString& root : {qEnvironmentVariable("PRIVATE_DESKTOP"), QString("/run")}) {
        QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (readFile(path).contains(bytes))
                found << path;
        }
    }
    return found;
}

/// Dovan's Deep Unlock over the desktop's real PAM, keychain, session, screen locker and keyboard, set up for the
/// companion "phone" through the settings row and its sheet.
class DeepUnlockOnDesktop : public testing::Test {
protected:
    DeepUnlockOnDesktop()
    {
        startLocker(loginPassword);
        run("setxkbmap", {"de"});
        startServices({"keychain"});
        defaults.set(keys::companionSetupEnabled, true);
        service.start();
        form.show();
    }

    void SetUp() override
    {
        pair("phone");
        press(form, "Set up Deep Unlock");
        auto* sheet = quillox::Sheet::attachedTo(&form);
        ASSERT_TRUE(sheet);
        auto* field = sheet->findChild<QLineEdit*>();
        sheet->window()->activateWindow();
        ASSERT_TRUE(eventually([&] { return field->window()->isActiveWindow() && field->hasFocus(); }));
        // Typed by the user, through the X server, on a layout that has every letter of it.
        run("xdotool", {"type", "--delay", "20", loginPassword});
        ASSERT_TRUE(eventually([&] { return field->text() == loginPassword; }));
        press(*sheet, "Enable Deep Unlock");
        ASSERT_TRUE(eventually([&] { return !quillox::Sheet::attachedTo(&form); }));
        ASSERT_TRUE(service.isEnabled());
        ASSERT_TRUE(findButton(form, "Update password and companions"));
    }

    void pair(const QString& token) { ASSERT_TRUE(finish(pairings.trust({token.toUtf8()}, token, true))); }

    /// The challenge that companions see once the screen is locked and the locker has settled.
    QUuid lockedChallenge()
    {
        std::optional<QUuid> challenge;
        EXPECT_TRUE(eventually([&] { return (challenge = service.status(deviceID).challenge).has_value(); }));
        return challenge.value_or(QUuid());
    }

    CompanionCommandRequestPayload request(const QString& token = "phone")
    {
        const auto id = QUuid::createUuid();
        return {CompanionCommand::deepUnlock, id, {}, DeepUnlockProof::nearby(deviceID, lockedChallenge(), id, token)};
    }

    Outcome send(const CompanionCommandRequestPayload& command)
    {
        return finish(service.handleUnlockCommand(command, std::nullopt, [] { return true; }));
    }

    void lock()
    {
        lockScreen();
        ASSERT_TRUE(eventually([] { return Session::system().lockState() == true; }));
    }

    LogRecorder logs;
    AdjustableClock clock;
    PreferenceStore& defaults = PreferenceStore::standard();
    NotificationCenter center;
    WatchedKeyboard keyboard;
    HttpClient http;
    WebDavDatabase cloud{companionCloudContainer, SecretStore::system(), http, clock};
    CompanionPairingStore pairings{SecretStore::system(), defaults, clock};
    DeepUnlockService service{{clock, defaults, center, Session::system(), PowerSource::system(), UserInput::system(),
                               keyboard, PasswordChecker::system(), SecretStore::system(), cloud, pairings}};
    const QString deviceID = companionCloudDeviceID(defaults);
    DovanSettingsForm form{{new DeepUnlockSettingsSection(service)}};
};

} // namespace

TEST_F(DeepUnlockOnDesktop, APairedProofUnlocksTheRealLockerOnceAndThePasswordIsWrittenNowhere)
{
    lock();
    const auto command = request();
    EXPECT_EQ(resultCode(send(command)), "deepUnlock.confirmed");
    EXPECT_FALSE(isScreenLocked());
    const int typed = keyboard.pressCount;
    EXPECT_EQ(typed, loginPassword.size() + 1);

    // Replayed while a newer challenge is current, once the spacing after the first attempt has passed.
    lock();
    EXPECT_TRUE(eventually([&] { return service.status(deviceID).challenge.has_value(); }, 45s));
    EXPECT_EQ(send(command), Outcome::notReady);
    EXPECT_EQ(keyboard.pressCount, typed);
    EXPECT_TRUE(isScreenLocked());

    const QByteArray utf16(reinterpret_cast<const char*>(loginPassword.utf16()), loginPassword.size() * 2);
    EXPECT_EQ(filesContaining(loginPassword.toUtf8()), QStringList());
    EXPECT_EQ(filesContaining(utf16), QStringList());
    EXPECT_FALSE(LogRecorder::logged().contains(loginPassword));
    EXPECT_TRUE(readFile(qEnvironmentVariable("HOME") + "/.config/dovan/preferences.json").contains("deepUnlock"));
}

TEST_F(DeepUnlockOnDesktop, AlteredExpiredAndUnapprovedProofsTypeNotOneKey)
{
    pair("watch");
    lock();
    const std::pair<const char*, std::function<CompanionCommandRequestPayload()>> spoiled[] = {
        {"altered",
         [this] {
             auto command = request();
             command.unlockProof->authenticationCode[5] ^= 0x20;
             return command;
         }},
        {"for another request",
         [this] {
             auto command = request();
             command.requestId = QUuid::createUuid();
             return command;
         }},
        {"expired",
         [this] {
             auto command = request();
             clock.ahead += 60s;
             return command;
         }},
    };
    for (const auto& [name, make] : spoiled) {
        SCOPED_TRACE(name);
        EXPECT_EQ(send(make()), Outcome::notReady);
    }
    EXPECT_EQ(send(request("watch")), Outcome::approvalRequired);
    EXPECT_EQ(keyboard.pressCount, 0);
    EXPECT_TRUE(isScreenLocked());

    EXPECT_EQ(send(request()), Outcome::confirmed);
}

TEST_F(DeepUnlockOnDesktop, AClaimedLockOverAnOrdinaryWindowGetsNoKey)
{
    BystanderWindow bystander;
    claimLocked(true);
    ASSERT_TRUE(eventually([] { return Session::system().lockState() == true; }));
    EXPECT_EQ(send(request()), Outcome::unconfirmed);
    EXPECT_EQ(keyboard.pressCount, 0);
    EXPECT_EQ(bystander.keyPressCount(), 0);
}

TEST_F(DeepUnlockOnDesktop, UnlockingByHandMidwayStopsTheTyping)
{
    BystanderWindow bystander;
    lock();
    keyboard.interruptAfter = 3;
    keyboard.interruption = [] {
        run("xdotool", {"key", "Escape"});
        run("xdotool", {"type", "--delay", "40", loginPassword});
        run("xdotool", {"key", "Return"});
        ASSERT_TRUE(eventually([] { return !isScreenLocked(); }));
    };
    EXPECT_EQ(send(request()), Outcome::unconfirmed);
    EXPECT_EQ(keyboard.pressCount, 3);
    EXPECT_EQ(bystander.keyPressCount(), 0);
}
