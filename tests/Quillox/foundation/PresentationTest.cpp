/*
 * Shows real widgets and checks what becomes of their geometry, focus, checked state and stored
 * values. Window activation, entrances and layouts finish only while events are processed, so the
 * tests wait with test::eventually or test::settle before they look at such results. Where no wait
 * stands between an action and its check, the result has to be there as soon as the call returns.
 * One test also compares a widget's own idea of its frame with what the desktop reports for its
 * window ID, since the two can differ.
 */
#include "Platform/preferences/PreferenceStore.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/controls/AppTypographyPicker.h"
#include "Quillox/foundation/presentation/AppWindowPresenter.h"
#include "Quillox/foundation/presentation/NavigationStack.h"
#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace quillox;

namespace {

TEST(AppWindowPresenter, AnEntranceCanBeSentElsewhereWhileItRuns)
{
    QWidget window;
    window.resize(300, 200);
    const QRect anchor(1400, 0, 24, 24);
    AppWindowPresenter::present(&window, anchor);
    // The target frame has a value only while an entrance runs. It is kept in a variable because
    // the last steps need it after the entrance has ended.
    const auto target = AppWindowPresenter::entranceTargetFrame(&window);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->size(), QSize(300, 200));
    EXPECT_TRUE(window.isVisible());

    // Moved down by 40 and made 120 taller, so 300 by 200 becomes 300 by 320. Place and size both
    // differ from the first target.
    const QRect elsewhere(target->translated(0, 40).adjusted(0, 0, 0, 120));
    const auto remaining = AppWindowPresenter::retargetEntrance(&window, elsewhere);
    ASSERT_TRUE(remaining);
    // The result is the time that is left, which depends on how fast the test runs. Only its upper
    // bound, one whole entrance, can be checked.
    EXPECT_LE(*remaining, AppWindowEntranceConfiguration::standard.duration);
    EXPECT_EQ(AppWindowPresenter::entranceTargetFrame(&window), elsewhere);

    // The geometry is final only once the target has been cleared, so this wait has to come before
    // the comparison.
    ASSERT_TRUE(test::eventually([&] { return !AppWindowPresenter::entranceTargetFrame(&window); }));
    EXPECT_EQ(window.geometry(), elsewhere);
    // With no entrance running there is nothing to redirect, and the empty result tells the caller
    // so.
    EXPECT_FALSE(AppWindowPresenter::retargetEntrance(&window, *target));

    // A window that is shown already is only brought forward.
    AppWindowPresenter::present(&window, anchor);
    EXPECT_FALSE(AppWindowPresenter::entranceTargetFrame(&window));
}

/// Once it has kept still for a moment.
QRect settledOnScreen(const QWidget& window)
{
    QRect last;
    // Counts readings that equal the one before. Readings A, B, B, B, B give 0, 0, 1, 2, 3, so a
    // frame must hold for about 300 ms, and each change starts the count again.
    for (int still = 0; still < 3;) {
        QTest::qWait(100);
        const QRect now = test::geometryOfWindowId(QString::number(window.winId()));
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return last;
}

TEST(AppWindowPresenterOnDesktop, AGrowingWindowKeepsItsPlaceWhenThePlatformWindowHoldsAnother)
{
    // Of fixed size, as the settings window is, which its panes give its height.
    QWidget window;
    window.setWindowTitle("Placed");
    const QRect placed(200, 150, 300, 200);
    window.setFixedSize(placed.size());
    window.setGeometry(placed);
    window.show();
    // The margins stay null until the window manager has framed the window. Placement measured
    // before that could still shift.
    ASSERT_TRUE(test::eventually([&] { return !window.windowHandle()->frameMargins().isNull(); }));
    ASSERT_EQ(settledOnScreen(window), placed);

    // When the window manager's reports lag behind what was asked, the platform window can hold a place that the
    // widget has moved on from. Here it is sent elsewhere behind the widget's back, and the widget grows at once.
    window.windowHandle()->setGeometry(placed.translated(200, 150));
    const QRect grown = placed.adjusted(0, 0, 0, 60);
    // The test runs no event loop since the platform window was moved to (400, 300), while the
    // widget is meant to believe in (200, 150) still. Seen from the widget only the height
    // changes, from 200 to 260, yet the place has to be asserted as well.
    AppWindowPresenter::setFrame(&window, grown);
    EXPECT_EQ(settledOnScreen(window), grown);
    EXPECT_EQ(window.geometry(), grown);
}

TEST(NavigationStack, BackReturnsToThePageAndTheFocusThatWereLeft)
{
    auto* root = new QWidget;
    root->setWindowTitle("Settings");
    auto* field = new QLineEdit;
    Column{0, {field}}.attachTo(root);
    NavigationStack stack(root);
    stack.show();
    field->setFocus();
    // The field receives the focus only when its window is active. Without this wait there would
    // be no focus for the stack to remember.
    ASSERT_TRUE(test::eventually([&] { return stack.isActiveWindow(); }));
    auto* back = stack.findChild<QAbstractButton*>("navigationBack");
    EXPECT_FALSE(back->isVisible());

    auto* detail = new QWidget;
    detail->setWindowTitle("Detail");
    stack.push(detail);
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(root->isVisible());
    // A page that takes no focus leaves it on Back, so that the keyboard can return at once.
    ASSERT_TRUE(back->hasFocus());

    QTest::keyClick(back, Qt::Key_Space);
    EXPECT_EQ(stack.depth(), 1);
    EXPECT_EQ(stack.topPage(), root);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_FALSE(back->isVisible());
    // Popping the root page does nothing, so the depth never falls below one here.
    stack.pop();
    EXPECT_EQ(stack.depth(), 1);
}

TEST(AppTypographyPicker, ChoosingACardStoresItsFamilyAndReportsIt)
{
    platform::PreferenceStore preferences;
    std::optional<AppTypographyFont> reported;
    AppTypographyPicker picker(preferences, "sample.typography", {"Headline", "", "Caption"},
                               QuilloxDesignTokens::standard, [&](AppTypographyFont font) { reported = font; });
    EXPECT_EQ(picker.selection(), AppTypographyFont::system);
    // A card's object name is the same raw value that the preference stores, so one string serves
    // for both lookups.
    const auto card = [&](const char* rawValue) { return picker.findChild<QAbstractButton*>(rawValue); };
    EXPECT_TRUE(card("system")->isChecked());

    card("AtkinsonHyperlegibleNext-Regular")->click();
    EXPECT_EQ(preferences.text("sample.typography"), "AtkinsonHyperlegibleNext-Regular");
    EXPECT_EQ(reported, AppTypographyFont::atkinsonHyperlegibleNext);
    EXPECT_TRUE(card("AtkinsonHyperlegibleNext-Regular")->isChecked());
    EXPECT_FALSE(card("system")->isChecked());

    // A choice made elsewhere shows too.
    preferences.set("sample.typography", "Lexend-Regular");
    // No events are processed after the store was changed, so the picker has to follow the store
    // within the call to set().
    EXPECT_TRUE(card("Lexend-Regular")->isChecked());
    EXPECT_FALSE(card("AtkinsonHyperlegibleNext-Regular")->isChecked());
}

TEST(Adaptive, IsARowWhileItsItemsFitAndAColumnOnceTheyDoNot)
{
    auto* first = new QWidget;
    auto* second = new QWidget;
    // Two items of 120 and a gap of 8 need a width of 248, which 400 offers and 200 does not.
    for (QWidget* item : {first, second})
        item->setFixedSize(120, 30);
    QWidget view;
    Adaptive{8, {first, second}}.attachTo(&view);
    view.show();

    view.resize(400, 200);
    test::settle();
    EXPECT_EQ(first->y(), second->y());
    EXPECT_LT(first->x(), second->x());

    view.resize(200, 200);
    test::settle();
    EXPECT_EQ(first->x(), second->x());
    // QRect::bottom() is top + height - 1. With the first item at y = 0 it is 29, so the check
    // asks for 37 or more, and a gap of 8 puts the second item at 38.
    EXPECT_GE(second->y(), first->geometry().bottom() + 8);
}

} // namespace
