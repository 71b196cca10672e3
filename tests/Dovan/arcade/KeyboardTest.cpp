/*
 * Sends made-up key events through QApplication to a focused widget and checks which ones the
 * keyboard turns into input reports or pauses, and which reach the widget. The fixture's send()
 * delivers one event and tells from the passed counter whether it got through, while two signal
 * connections fill reports and pauses. Both signals are recorded while the event is being
 * delivered, so a test can look at them as soon as press() or release() returns. Focus decides the
 * outcome as much as the key does, so the tests move it between the game, a text field and a
 * button.
 */
#include "Dovan/arcade/input/DovanArcadeMacKeyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>

using namespace dovan;
using testing::ElementsAre;

namespace {

using enum ArcadeInput;
using Report = std::tuple<ArcadeInput, bool, QString>;

/// Counts the keys that reach the widgets it watches, which are those the arcade let pass.
struct PassedKeys : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 0 or 1, so other events such as paints and focus changes leave the
        // count alone.
        count += event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        // False hands the event on to the widget, so that counting does not change what happens to
        // it.
        return false;
    }
    int count = 0;
};

struct ArcadeKeyboard : testing::Test {
    ArcadeKeyboard()
    {
        target->setFocusPolicy(Qt::StrongFocus);
        target->installEventFilter(&passed);
        field->installEventFilter(&passed);
        window.show();
        // Focus takes effect only in an active window, so the window is shown and activated before
        // the target asks for it.
        QApplication::setActiveWindow(&window);
        target->setFocus();
        keyboard.setEnabled(true);
        QObject::connect(&keyboard, &DovanArcadeMacKeyboard::input,
                         [this](ArcadeInput buttons, bool isPressed, const QString& source) {
                             reports.emplace_back(buttons, isPressed, source);
                         });
        QObject::connect(&keyboard, &DovanArcadeMacKeyboard::pause, [this] { ++pauses; });
    }

    /// Whether the key passed on.
    bool send(QEvent::Type type, int key, quint32 scanCode, Qt::KeyboardModifiers modifiers = {},
              bool isAutoRepeat = false, QWidget* to = nullptr)
    {
        // sendEvent() returns after delivery, so a higher count afterwards means that this very
        // key got through; an unchanged count means that it was consumed on the way.
        const int before = passed.count;
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0, QKeySequence(key).toString().toLower(), isAutoRepeat);
        QApplication::sendEvent(to ? to : target, &event);
        return passed.count > before;
    }
    bool press(int key, quint32 scanCode, Qt::KeyboardModifiers modifiers = {}, bool isAutoRepeat = false)
    {
        return send(QEvent::KeyPress, key, scanCode, modifiers, isAutoRepeat);
    }
    bool release(int key, quint32 scanCode, bool isAutoRepeat = false)
    {
        return send(QEvent::KeyRelease, key, scanCode, {}, isAutoRepeat);
    }

    // Declared first and so destroyed last: the window deletes target and field as its children,
    // by which time the keyboard that refers to target is gone.
    QWidget window;
    QWidget* target = new QWidget(&window);
    QLineEdit* field = new QLineEdit(&window);
    PassedKeys passed;
    DovanArcadeMacKeyboard keyboard{*target};
    std::vector<Report> reports;
    int pauses = 0;
};

TEST_F(ArcadeKeyboard, MapsTheGuidesKeysAndLetsEveryOtherKeyAndEveryShortcutPass)
{
    // A row with none is a key that must pass. Shift+D still steers right, whereas D with Control,
    // Alt or Meta is left to the application.
    const std::tuple<int, Qt::KeyboardModifiers, ArcadeInput> keys[] = {
        {Qt::Key_Left, {}, left},
        {Qt::Key_A, {}, left},
        {Qt::Key_Right, {}, right},
        {Qt::Key_D, Qt::ShiftModifier, right},
        {Qt::Key_Up, {}, up},
        {Qt::Key_W, {}, up},
        {Qt::Key_Down, {}, down},
        {Qt::Key_S, {}, down},
        {Qt::Key_Space, {}, a},
        {Qt::Key_J, {}, a},
        {Qt::Key_Z, {}, a},
        {Qt::Key_K, {}, b},
        {Qt::Key_X, {}, b},
        {Qt::Key_Return, {}, start},
        {Qt::Key_Enter, {}, start},
        {Qt::Key_Backspace, {}, ArcadeInput::select},
        {Qt::Key_D, Qt::ControlModifier, none},
        {Qt::Key_D, Qt::AltModifier, none},
        {Qt::Key_D, Qt::MetaModifier, none},
        {Qt::Key_Q, {}, none},
        {Qt::Key_1, {}, none},
        {Qt::Key_Tab, {}, none},
    };
    for (const auto& [key, modifiers, buttons] : keys) {
        reports.clear();
        // A mapped key is consumed on both press and release. The release carries no modifiers
        // even where the press did, so the two are matched without them, and scan code 50 becomes
        // the source "mac.50".
        EXPECT_EQ(press(key, 50, modifiers), buttons == none) << key;
        EXPECT_EQ(release(key, 50), buttons == none) << key;
        if (buttons != none)
            EXPECT_THAT(reports, ElementsAre(Report{buttons, true, "mac.50"}, Report{buttons, false, "mac.50"}));
        else
            EXPECT_TRUE(reports.empty()) << key;
    }
}

TEST_F(ArcadeKeyboard, AHeldKeyIsOnePressWhateverTheServerRepeats)
{
    // Both keys mean right but differ in scan code, so each is held and reported on its own:
    // letting go of 114 must not end 40.
    press(Qt::Key_D, 40);
    press(Qt::Key_Right, 114);
    // Each repeat arrives as a release and a press, both flagged as repeats. They are swallowed
    // without a report, or the button would flicker while held.
    for (int repeat = 0; repeat < 3; ++repeat) {
        EXPECT_FALSE(release(Qt::Key_D, 40, true));
        EXPECT_FALSE(press(Qt::Key_D, 40, {}, true));
    }
    release(Qt::Key_Right, 114);
    EXPECT_TRUE(release(Qt::Key_Right, 114)) << "a key that is not held passes";
    release(Qt::Key_D, 40);
    EXPECT_THAT(reports,
                ElementsAre(Report{right, true, "mac.40"}, Report{right, true, "mac.114"},
                            Report{right, false, "mac.114"}, Report{right, false, "mac.40"}));
}

TEST_F(ArcadeKeyboard, EscapePausesOnceAndEveryWayOfLettingGoReleasesTheHeldKeys)
{
    press(Qt::Key_Up, 111);
    press(Qt::Key_J, 44);
    EXPECT_FALSE(press(Qt::Key_Escape, 9));
    EXPECT_FALSE(press(Qt::Key_Escape, 9, {}, true));
    EXPECT_EQ(pauses, 1);
    // The first two reports are the presses. The two releases caused by Escape may come in either
    // order.
    ASSERT_EQ(reports.size(), 4U);
    EXPECT_THAT(std::vector(reports.begin() + 2, reports.end()),
                testing::UnorderedElementsAre(Report{up, false, "mac.111"}, Report{a, false, "mac.44"}));

    reports.clear();
    press(Qt::Key_Left, 113);
    // Losing the focus releases Left at once, so the real release that later reaches the field
    // adds no second report.
    field->setFocus();
    for (const int key : {Qt::Key_Space, Qt::Key_Return})
        EXPECT_TRUE(send(QEvent::KeyPress, key, 65, {}, false, field)) << "text is being typed";
    send(QEvent::KeyRelease, Qt::Key_Left, 113, {}, false, field);
    target->setFocus();
    press(Qt::Key_Down, 116);
    // Disabling releases Down, and the next press passes to the widget unreported.
    keyboard.setEnabled(false);
    EXPECT_TRUE(press(Qt::Key_Down, 116));
    EXPECT_THAT(reports,
                ElementsAre(Report{left, true, "mac.113"}, Report{left, false, "mac.113"},
                            Report{down, true, "mac.116"}, Report{down, false, "mac.116"}));
}

TEST_F(ArcadeKeyboard, LeavesTheKeysToAControlBesideTheGameButEscapeStillPauses)
{
    auto* pause = new QPushButton("Pause", &window);
    pause->installEventFilter(&passed);
    pause->show();
    pause->setFocus();
    for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Left}) {
        EXPECT_TRUE(send(QEvent::KeyPress, key, 65, {}, false, pause)) << key;
        EXPECT_TRUE(send(QEvent::KeyRelease, key, 65, {}, false, pause)) << key;
    }
    // The button keeps Space, Return and Left for itself, but Escape is consumed even while the
    // button has the focus.
    EXPECT_FALSE(send(QEvent::KeyPress, Qt::Key_Escape, 9, {}, false, pause));
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(reports.empty());
}

} // namespace
