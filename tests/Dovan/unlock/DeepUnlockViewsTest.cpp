#include "Dovan/unlock/views/DeepUnlockSettingsSection.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "tests/support/TestDeepUnlock.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace dovan;
using namespace std::chrono_literals;
using namespace test;

namespace {

const QString enable = "Enable Deep Unlock";
const QString removal = "Remove saved password";
const QString removalFailure = "Unlock is off, but the saved password could not be removed. Try again.";
const QString wrongPassword = "Check your login password and try again.";
const QString needsX11 = "Deep Unlock needs an X11 session, because Wayland lets no program type on the lock screen. "
                         "You can choose one on the login screen.";

class DeepUnlockViews : public testing::Test {
protected:
    DeepUnlockViews()
    {
        unlock.cloud.accountName = "ada";
        form.show();
    }

    quillox::Sheet* sheet() { return quillox::Sheet::attachedTo(&form); }
    QLineEdit* field() { return sheet()->findChild<QLineEdit*>(); }
    bool canPress(const QString& title) { return findButton(*sheet(), title)->isEnabled(); }

    void submit(const QString& password)
    {
        field()->setText(password);
        press(*sheet(), enable);
    }

    void setUp()
    {
        press(form, "Set up Deep Unlock");
        submit(loginPassword);
        ASSERT_TRUE(eventually([&] { return !sheet(); }));
    }

    ManualClock clock;
    platform::PreferenceStore defaults;
    platform::NotificationCenter center;
    TestDeepUnlock unlock{clock, defaults, center};
    DovanSettingsForm form{{new DeepUnlockSettingsSection(unlock.service)}};
};

} // namespace

TEST_F(DeepUnlockViews, EnablingNeedsThePermissionAPasswordAndTheButton)
{
    unlock.input.isGranted = false;
    press(form, "Set up Deep Unlock");
    field()->setText(loginPassword);
    EXPECT_FALSE(canPress(enable));
    EXPECT_TRUE(shownTexts(*sheet()).contains(needsX11));

    unlock.input.isGranted = true;
    clock.advance(1s);
    EXPECT_TRUE(canPress(enable));
    EXPECT_FALSE(shownTexts(*sheet()).contains(needsX11));

    QTest::keyClick(field(), Qt::Key_Return);
    settle();
    EXPECT_EQ(field()->text(), loginPassword);
    field()->clear();
    EXPECT_FALSE(canPress(enable));

    QTest::keyClick(field(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(sheet());
    EXPECT_EQ(unlock.checker.checkCount, 0);
    EXPECT_EQ(clock.pendingTimerCount(), 0);
}

TEST_F(DeepUnlockViews, OnX11WithoutXTestTheSheetSaysSo)
{
    unlock.input.isGranted = false;
    unlock.input.lack = platform::UserInput::AccessLack::noTypingExtension;
    press(form, "Set up Deep Unlock");
    const auto texts = shownTexts(*sheet());
    EXPECT_TRUE(texts.contains("Deep Unlock needs the XTest extension of the X server to type on the lock screen, and "
                               "this X server has none."));
    EXPECT_FALSE(texts.contains(needsX11));
}

TEST_F(DeepUnlockViews, TheSheetStaysShutToInputWhileSavingAndSaysWhatFailed)
{
    press(form, "Set up Deep Unlock");
    submit("wrong");
    EXPECT_TRUE(eventually([&] { return shownTexts(*sheet()).contains(wrongPassword); }));
    EXPECT_EQ(field()->text(), "");

    unlock.checker.pause.emplace();
    unlock.keychain.isReadOnly = true;
    submit(loginPassword);
    QTest::keyClick(sheet(), Qt::Key_Escape);
    ASSERT_TRUE(sheet());
    EXPECT_FALSE(field()->isEnabled() || canPress("Cancel") || canPress(enable));
    EXPECT_TRUE(shownTexts(*sheet()).contains(wrongPassword));

    unlock.checker.pause->finish(true);
    EXPECT_TRUE(eventually([&] { return canPress("Cancel"); }));
    EXPECT_TRUE(shownTexts(*sheet()).contains("Dovan could not reach the keyring, which keeps the password and the "
                                              "pairings. Check that a keyring service runs and is unlocked, then try "
                                              "again."));
}

TEST_F(DeepUnlockViews, AFailedRemovalShowsUntilARetryOrANewSetUp)
{
    const auto failRemoval = [&] {
        EXPECT_TRUE(findButton(form, "Update password and companions"));
        EXPECT_FALSE(shownTexts(form).contains(removalFailure));
        unlock.keychain.isReadOnly = true;
        press(form, removal);
        EXPECT_TRUE(eventually([&] { return shownTexts(form).contains(removalFailure); }));
        unlock.keychain.isReadOnly = false;
    };
    EXPECT_FALSE(findButton(form, removal));
    setUp();
    failRemoval();
    setUp();
    failRemoval();

    press(form, removal);
    EXPECT_TRUE(eventually([&] { return !findButton(form, removal); }));
    EXPECT_FALSE(shownTexts(form).contains(removalFailure));
    EXPECT_TRUE(unlock.keychain.items.isEmpty());
}
