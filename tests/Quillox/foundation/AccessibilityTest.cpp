/*
 * Builds real widgets, shows them and asks Qt's accessibility tree about them the way a screen
 * reader would, comparing the role, name, state, rectangle and text found there with what the
 * widgets were given. The helpers fetch an object's interface, list the application's accessible
 * windows and compute a widget's rectangle on the screen. The fixture lets the event loop run
 * before each test body, because the interfaces queried afterwards depend on it. Announcements are
 * caught by an event filter on the application, which must be in place before the name changes it
 * is to hear.
 */
#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/controls/SegmentedPicker.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/controls/Toggle.h"
#include "Quillox/foundation/layout/Layout.h"
#include "Quillox/foundation/presentation/Popover.h"
#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quillox;

namespace {

QAccessibleInterface* interfaceOf(QObject* object)
{
    // The result is null where Qt has no interface for the object, and most callers here use it at
    // once, so pass an object that is sure to have one.
    return QAccessible::queryAccessibleInterface(object);
}

QList<QObject*> applicationWindows()
{
    // The list is built afresh on each call, so a test can compare the windows before and after it
    // shows or dismisses something.
    QList<QObject*> windows;
    QAccessibleInterface* application = interfaceOf(qApp);
    for (int index = 0; index < application->childCount(); ++index)
        windows.append(application->child(index)->object());
    return windows;
}

QRect onScreen(const QWidget* widget)
{
    // Accessible rectangles are in screen coordinates, so the widget's own origin is mapped there
    // before the two are compared.
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

struct Accessibility : testing::Test {
    // The toolkit's interfaces come before Qt's once the event loop has run.
    Accessibility() { test::settle(); }
};

TEST_F(Accessibility, APopoverIsAmongTheApplicationsWindowsWhileItIsShownAsADialogNamedAfterItsContent)
{
    QWidget window;
    auto* anchor = new QPushButton("Anchor");
    Column{0, {anchor}}.padding(40).attachTo(&window);
    window.show();
    auto* inside = new Text("Inside");
    inside->setWindowTitle("About the anchor");
    auto* popover = new AnchoredPopover(anchor, inside);
    ASSERT_EQ(popover->windowType(), Qt::Popup);
    // Creating the popover is not enough to list it; it has to be presented.
    EXPECT_FALSE(applicationWindows().contains(popover));

    popover->present();
    ASSERT_TRUE(popover->isVisible());
    EXPECT_TRUE(applicationWindows().contains(popover));
    EXPECT_TRUE(applicationWindows().contains(&window));
    QAccessibleInterface* application = interfaceOf(qApp);
    // Looking up by index and looking up by interface must agree, or a screen reader that walks
    // from child to parent and back would lose its place.
    EXPECT_EQ(application->indexOfChild(interfaceOf(popover)), applicationWindows().indexOf(popover));
    EXPECT_EQ(interfaceOf(popover)->role(), QAccessible::Dialog);
    EXPECT_EQ(interfaceOf(popover)->text(QAccessible::Name), "About the anchor");
    // With no control in it, its text takes the keyboard, so that a screen reader reads it.
    EXPECT_TRUE(test::eventually([&] { return popover->focusWidget() == inside; }));

    popover->dismiss();
    // There is no wait after the dismissal, so the popover must have left the list by the time the
    // call returns. The pointer is compared here and not followed.
    EXPECT_FALSE(applicationWindows().contains(popover));
}

TEST_F(Accessibility, SelfPaintedButtonsReportTheirWholeBoxTheirRoleAndTheirState)
{
    QWidget window;
    auto* picker = new SegmentedPicker({{5, "5"}, {10, "10"}});
    auto* toggle = new Toggle("Allow display sleep");
    Column{0, {picker, toggle}}.padding(20).attachTo(&window);
    window.show();
    // Both states are set after the window is shown, so the interfaces must report the present
    // state and not the one at creation.
    picker->setSelection(10);
    toggle->setChecked(true);

    // With 10 selected, the segment for 5 must still be checkable but read as unchecked, which
    // tells the two flags apart.
    const struct {
        QAbstractButton* button;
        QAccessible::Role role;
        QString name;
        bool isChecked;
    } cases[] = {
        {picker->segment(5), QAccessible::RadioButton, "5", false},
        {picker->segment(10), QAccessible::RadioButton, "10", true},
        {toggle, QAccessible::CheckBox, "Allow display sleep", true},
    };
    for (const auto& expected : cases) {
        QAccessibleInterface* control = interfaceOf(expected.button);
        SCOPED_TRACE(expected.name.toStdString());
        EXPECT_EQ(control->role(), expected.role);
        EXPECT_EQ(control->text(QAccessible::Name), expected.name);
        // The rectangle must cover the whole widget, not just the part where its label is painted.
        EXPECT_EQ(control->rect(), onScreen(expected.button));
        EXPECT_TRUE(control->state().checkable);
        // The state's flags are one-bit integer fields, so the cast makes this a comparison of two
        // bools.
        EXPECT_EQ(bool(control->state().checked), expected.isChecked);
    }
}

TEST_F(Accessibility, ALabelGivesItsTextUnlessItsNameIsToBeReadInstead)
{
    Text shown("What Dovan does");
    QAccessibleInterface* label = interfaceOf(&shown);
    ASSERT_TRUE(label->textInterface());
    // The range from 0 to the character count takes in the whole text.
    EXPECT_EQ(label->textInterface()->text(0, label->textInterface()->characterCount()), "What Dovan does");

    // A screen reader reads the text where there is one, and would skip the step's number.
    Text title("What Dovan does", TextStyle::headline, Color::primary, {.isHeading = true});
    // Giving a name of its own to a label takes its text interface away, so the name is what gets
    // read, while the role still comes from isHeading.
    setAccessibility(&title, {.label = "Step 1 of 4: What Dovan does"});
    EXPECT_EQ(interfaceOf(&title)->role(), QAccessible::Heading);
    EXPECT_EQ(interfaceOf(&title)->text(QAccessible::Name), "Step 1 of 4: What Dovan does");
    EXPECT_FALSE(interfaceOf(&title)->textInterface());

    Text hidden("Decoration");
    hideFromAccessibility(&hidden);
    EXPECT_FALSE(interfaceOf(&hidden)->textInterface());
}

/// What a screen reader would hear come into view: each notification's name and description.
struct Announcements : QObject {
    // A filter on the application sees the events of its objects before they do, so the widget
    // that makes the announcement need not be known here.
    Announcements() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Interfaces are looked up for Show events alone; other events leave the pointer null and
        // fall through.
        QAccessibleInterface* shown = event->type() == QEvent::Show ? interfaceOf(watched) : nullptr;
        if (shown && shown->role() == QAccessible::Notification)
            heard.append(shown->text(QAccessible::Name) + ". " + shown->text(QAccessible::Description));
        // False passes the event on, so listening does not change what is shown.
        return false;
    }

    // Each entry joins name and description, as in "Deactivate Dovan. On".
    QStringList heard;
};

TEST_F(Accessibility, AControlInFocusIsAnnouncedAsItsNameChangesAndNoOtherIs)
{
    QWidget window;
    auto* focused = new QPushButton;
    auto* other = new QPushButton;
    Column{0, {focused, other}}.attachTo(&window);
    setAccessibility(focused, {.label = "Activate Dovan", .value = "Off"});
    setAccessibility(other, {.label = "Settings"});
    window.show();
    QApplication::setActiveWindow(&window);
    // A widget has the keyboard focus only in an active window, so the test stops here if the
    // window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    focused->setFocus();
    ASSERT_TRUE(focused->hasFocus());

    // The listener starts after the set-up, so nothing shown until now can be among what it hears.
    const Announcements announcements;
    setAccessibility(other, {.label = "Quit Dovan"});
    // The value goes from "Off" to "On" under the same name, which must stay silent, as must the
    // new name of the unfocused button before it.
    setAccessibility(focused, {.label = "Activate Dovan", .value = "On"});
    EXPECT_EQ(announcements.heard, QStringList()) << "only a new name is announced, once, of the control in focus";
    setAccessibility(focused, {.label = "Deactivate Dovan", .value = "On"});
    // The same name given twice is no change, so the list below holds one entry and not two.
    setAccessibility(focused, {.label = "Deactivate Dovan", .value = "On"});
    EXPECT_EQ(announcements.heard, QStringList{"Deactivate Dovan. On"});

    // The announcement leaves nothing behind to find, click or tab to.
    for (const auto* child : window.findChildren<QWidget*>())
        EXPECT_TRUE(child == focused || child == other || !child->isVisible());
}

} // namespace
