/*
 * Covers two parts of a settings window: the toolbar that chooses a pane and the resizer that fits
 * the window to a height. The toolbar tests set selection by code against selection by click or
 * key, and only the latter reaches chosen. The resizer tests mostly call a pure function with a
 * frame and a fixed screen area; the last one uses a real window to follow a height from waiting
 * to applied.
 */
#include "Quillox/settings/window/AppSettingsPaneToolbarController.h"
#include "Quillox/settings/window/AppSettingsWindowResizer.h"

#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

using namespace quillox;

namespace {

struct PaneToolbar : testing::Test {
    AppSettingsPaneToolbarController make(const QString& selected)
    {
        // The second pane has a space and a dot in its id and no symbol, so an identifier built
        // from it would show any rewriting.
        return {"Bar", {{"Start", "Start", "gearshape"}, {"Odd id.2", "Odd", {}}}, selected, [this](const QString& id) {
                    chosen.append(id);
                }};
    }

    QAbstractButton* item(const AppSettingsPaneToolbarController& controller, const QString& identifier)
    {
        return controller.toolbar()->findChild<QAbstractButton*>(identifier);
    }

    QStringList chosen;
};

TEST_F(PaneToolbar, NamesItemsAfterThePanesVerbatimBetweenFlexibleSpaces)
{
    const auto controller = make("Start");
    const QString space = AppSettingsPaneToolbarController::flexibleSpaceItemIdentifier;
    EXPECT_EQ(controller.itemIdentifiers(), QStringList({"Bar.pane.Start", "Bar.pane.Odd id.2"}));
    EXPECT_EQ(controller.defaultItemIdentifiers(), QStringList({space, "Bar.pane.Start", "Bar.pane.Odd id.2", space}));
    EXPECT_EQ(controller.allowedItemIdentifiers(), QStringList({space, "Bar.pane.Start", "Bar.pane.Odd id.2"}));
    // The space appears in the lists but stands for no pane.
    EXPECT_EQ(controller.pane(space), nullptr);
    EXPECT_EQ(item(controller, "Bar.pane.Odd id.2")->toolTip(), "Odd");
}

TEST_F(PaneToolbar, SelectsByCodeSilentlyAndReportsOnlyClicks)
{
    auto controller = make("None such");
    EXPECT_EQ(controller.selectedItemIdentifier(), "");

    controller.select("Odd id.2");
    // An unknown pane leaves the selection as it was, whereas an unknown one at construction
    // leaves none.
    controller.select("missing");
    EXPECT_EQ(controller.selectedItemIdentifier(), "Bar.pane.Odd id.2");
    EXPECT_TRUE(item(controller, "Bar.pane.Odd id.2")->isChecked());
    EXPECT_TRUE(chosen.isEmpty());

    item(controller, "Bar.pane.Start")->click();
    // The prefix is right but no pane stands behind it, so chosen still holds just the click
    // above.
    controller.handleSelection("Bar.pane.missing");
    EXPECT_EQ(chosen, QStringList({"Start"}));
    EXPECT_TRUE(item(controller, "Bar.pane.Start")->isChecked());
    EXPECT_FALSE(item(controller, "Bar.pane.Odd id.2")->isChecked());
}

TEST_F(PaneToolbar, ShowsItsPanesToAScreenReaderAsPagesOfWhichOneIsSelected)
{
    test::settle();
    auto controller = make("Start");
    controller.select("Odd id.2");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(controller.toolbar());
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    // Two children for two panes: the flexible spaces are not offered as pages.
    ASSERT_EQ(list->childCount(), 2);
    for (const auto& [index, name, isSelected] : {std::tuple{0, "Start", false}, std::tuple{1, "Odd", true}}) {
        const QAccessibleInterface* page = list->child(index);
        EXPECT_EQ(page->role(), QAccessible::PageTab) << name;
        EXPECT_EQ(page->text(QAccessible::Name), name);
        EXPECT_EQ(bool(page->state().selected), isSelected) << name;
        EXPECT_FALSE(page->state().checked) << name;
    }
}

TEST_F(PaneToolbar, TheArrowKeysOpenTheNextOrPreviousPaneRoundTheEnds)
{
    auto controller = make("Start");
    QAbstractButton* start = item(controller, "Bar.pane.Start");
    EXPECT_EQ(start->accessibleDescription(), "1 of 2");
    // Each key is sent to the pane that the one before opened. The second Right starts on the last
    // pane and the Left on the first, so both have to wrap round.
    const std::pair<Qt::Key, const char*> presses[] = {
        {Qt::Key_Right, "Odd id.2"}, {Qt::Key_Right, "Start"},  {Qt::Key_Left, "Odd id.2"},
        {Qt::Key_Home, "Start"},     {Qt::Key_End, "Odd id.2"}, {Qt::Key_Up, "Start"},
    };
    QAbstractButton* focused = start;
    for (const auto& [key, pane] : presses) {
        QTest::keyClick(focused, key);
        EXPECT_EQ(chosen.value(chosen.size() - 1), pane) << key;
        focused = item(controller, QString("Bar.pane.") + pane);
        EXPECT_TRUE(focused->isChecked()) << pane;
    }
    EXPECT_EQ(chosen.size(), std::size(presses));
}

// Reaches from y = 30 to y = 900, the limits behind the numbers below.
constexpr QRect visible(0, 30, 1440, 870);

std::optional<QRect> target(qreal height, QRect frame, bool isFirstShow = false,
                            AppSettingsWindowResizeConfiguration configuration = {})
{
    return AppSettingsWindowResizer::targetFrame(configuration, height, {frame, isFirstShow, visible});
}

TEST(SettingsWindowResizer, KeepsTheTopEdgeBetweenTheMinimumAndTheScreen)
{
    const QRect frame(100, 200, 680, 400);
    EXPECT_EQ(target(500, frame), QRect(100, 200, 680, 500));
    EXPECT_EQ(target(120, frame), QRect(100, 200, 680, 300)) << "the minimum";
    // Below the fixed top, 900 − 200 leaves 700.
    EXPECT_EQ(target(2000, frame), QRect(100, 200, 680, 700)) << "down to the screen's bottom";
    // Under this top just 900 − 890 = 10 remain, less than the minimum of 300.
    EXPECT_EQ(target(2000, QRect(100, 890, 680, 400)), QRect(100, 890, 680, 10)) << "the screen wins over the minimum";
    EXPECT_EQ(target(400.4, frame), std::nullopt) << "less than half a point";
    // The top moves down to 30, which leaves the whole 870.
    EXPECT_EQ(target(2000, QRect(100, -50, 680, 400)), QRect(100, 30, 680, 870)) << "a top above the screen";
}

TEST(SettingsWindowResizer, CentresOnTheFirstShowAndGrowsUpwardsWithoutAFixedTop)
{
    // Across, (1440 − 680) / 2 = 380; down, 30 + (870 − 400) / 2 = 265.
    EXPECT_EQ(target(400, QRect(0, 0, 680, 400), true), QRect(380, 265, 680, 400)) << "even at the same height";
    // Here the bottom stays at 600, so the top rises to 600 − 500 = 100.
    EXPECT_EQ(target(500, QRect(100, 200, 680, 400), false, {.keepsTopEdgeFixed = false}), QRect(100, 100, 680, 500));
}

TEST(SettingsWindowResizer, WaitsForAWindowAndIgnoresHeightsThatAreNoHeights)
{
    AppSettingsWindowResizer resizer;
    for (const qreal height : {0.0, -5.0, qInf(), qQNaN()})
        resizer.resize(height);
    EXPECT_EQ(resizer.pendingContentHeight(), std::nullopt);
    resizer.resize(350);
    // Replaces the 350: one height waits at a time, the latest.
    resizer.resize(420);
    EXPECT_EQ(resizer.pendingContentHeight(), 420);

    QWidget window;
    window.setGeometry(100, 200, 680, 300);
    resizer.attach(&window);
    EXPECT_EQ(resizer.pendingContentHeight(), std::nullopt);
    EXPECT_EQ(window.geometry(), QRect(100, 200, 680, 420)) << "a hidden window takes it at once";

    // From here on heights wait again and the window keeps its size.
    resizer.detach();
    resizer.resize(500);
    EXPECT_EQ(window.height(), 420);
    EXPECT_EQ(resizer.pendingContentHeight(), 500);
}

} // namespace
