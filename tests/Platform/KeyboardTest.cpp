#include "Platform/input/Keyboard.h"

#include "tests/support/Desktop.h"
#include "tests/support/LockScreen.h"
#include "tests/support/Waiting.h"

#include <QMenu>
#include <gtest/gtest.h>

using namespace platform;
using namespace test;

namespace {

QString keymap()
{
    return run("sh", {"-c", "xkbcomp -w0 $DISPLAY - | sed -n '/^xkb_symbols/,/^};/p'"}).output;
}

/// What the keys give now, with whatever is locked or held.
QString typedByHand()
{
    QProcess xev;
    xev.start("stdbuf", {"-oL", "xev", "-name", "Probe", "-event", "keyboard"});
    run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "Probe", "windowactivate", "--sync"});
    constexpr auto homeRowKey = "38";
    run("xdotool", {"key", homeRowKey});
    QString events;
    EXPECT_TRUE(eventually([&] { return (events += xev.readAll()).contains("KeyRelease event"); }));
    xev.kill();
    xev.waitForFinished();
    return events.section("keysym ", 1).section(')', 0, 0).section(", ", 1);
}

} // namespace

TEST(KeyboardOnDesktop, UnlocksARealLockerUnderAnyLayoutAndWithCapsLockOn)
{
    const QString password = "Pä55 w0rd!@Zy€Жe\u0301😀";
    startLocker(password);
    run("xdotool", {"key", "Caps_Lock"});

    const std::pair<QString, QString> layouts[] = {{"us", "A"}, {"de", "A"}, {"fr", "Q"}, {"ru,us", "Cyrillic_EF"}};
    for (const auto& [layout, capitalKey] : layouts) {
        SCOPED_TRACE(layout.toStdString());
        ASSERT_EQ(run("setxkbmap", {layout}).exitCode, 0);
        ASSERT_EQ(typedByHand(), capitalKey);
        const QString keymapBefore = keymap();
        lockScreen();

        auto typist = Keyboard::system().beginTyping();
        for (const char32_t character : password.toStdU32String() + Typist::returnKey)
            ASSERT_TRUE(typist->press(character));
        typist->release();
        ASSERT_TRUE(eventually([] { return !isScreenLocked(); }));
        typist.reset();

        EXPECT_EQ(keymap(), keymapBefore);
        EXPECT_EQ(typedByHand(), capitalKey);
    }
}

TEST(KeyboardOnDesktop, TypesNothingUnlessAnotherProgramHoldsTheKeyboard)
{
    BystanderWindow bystander;
    const auto typist = Keyboard::system().beginTyping();
    EXPECT_FALSE(typist->press('a'));
    EXPECT_EQ(bystander.keyPressCount(), 0);
    run("xdotool", {"key", "a"});
    EXPECT_EQ(bystander.keyPressCount(), 1);

    QMenu ownMenu;
    ownMenu.addAction("Item");
    ownMenu.popup({100, 100});
    settle();
    EXPECT_FALSE(typist->press('a'));
}

TEST(KeyboardOnDesktop, AnAbortedRunLeavesNoKeyDownAndNoModifierLocked)
{
    startLocker("unused");
    const QString keymapBefore = keymap();
    lockScreen();
    {
        const auto typist = Keyboard::system().beginTyping();
        ASSERT_TRUE(typist->press(U'Ж'));
        ASSERT_TRUE(typist->press('Q'));
    }
    stopServices({"screen-saver"});

    EXPECT_EQ(keymap(), keymapBefore);
    EXPECT_EQ(typedByHand(), "a");
}
