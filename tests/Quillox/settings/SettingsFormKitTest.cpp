/*
 * Checks three parts of a settings form as widgets: the footer's grid of buttons, the label of a
 * row, and the Done button at the bottom. Where actions matter, the test clicks or types, and a
 * list or counter records what ran.
 */
#include "Quillox/settings/form/AppBottomDoneButton.h"
#include "Quillox/settings/form/AppMacSettingsForm.h"

#include "Quillox/foundation/Views.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace quillox;

namespace {

TEST(SettingsFooterSection, FillsTwoColumnsRowByRowAndRunsEachAction)
{
    QStringList ran;
    std::vector<AppMacSettingsFooterAction> actions;
    // The action copies id, which ends with each round, but refers to the list, which outlives the
    // footer.
    for (const QString id : {"privacy", "arcade", "third"})
        actions.push_back({id, id.toUpper(), "info.circle", [&ran, id] { ran.append(id); }});
    AppMacSettingsFooterSection footer("More", actions);
    footer.resize(400, footer.sizeHint().height());
    footer.show();

    const auto button = [&](const QString& id) { return footer.findChild<Button*>("appMacSettingsFooter." + id); };
    ASSERT_TRUE(button("privacy") && button("arcade") && button("third"));
    const auto at = [&](const QString& id) { return button(id)->mapTo(&footer, QPoint()); };
    EXPECT_EQ(at("privacy").y(), at("arcade").y());
    EXPECT_LT(at("privacy").x(), at("arcade").x());
    EXPECT_EQ(at("third").x(), at("privacy").x());
    EXPECT_GT(at("third").y(), at("privacy").y());

    button("arcade")->click();
    EXPECT_EQ(ran, QStringList({"arcade"}));
}

TEST(SettingsRow, IsReadByItsTitleAlone)
{
    AppMacSettingsRow row("Start", Align::firstBaseline, {new Toggle("Launch at login")});
    EXPECT_EQ(row.accessibleName(), "Start");
    const auto* label = row.findChildren<Text*>().first();
    // The colon is for the eye only and stays out of the accessible name.
    EXPECT_EQ(label->text(), "Start:");
    EXPECT_EQ(label->width(), AppMacSettingsLayout::standard.labelColumnWidth);
}

TEST(BottomDoneButton, EscapePressesItOnlyWhenThereIsOne)
{
    int done = 0;
    auto* bare = new QWidget;
    // Without a button the content comes back unwrapped and still belongs to the caller, who
    // deletes it here.
    EXPECT_EQ(appBottomDoneButton(bare, "Done", QuilloxDesignTokens::standard, false, [&] { ++done; }), bare);
    delete bare;

    QWidget* view = appBottomDoneButton(new QLineEdit, "Done", QuilloxDesignTokens::standard, true, [&] { ++done; });
    view->show();
    view->activateWindow();
    // Keyboard focus needs an active window. Escape is then sent to the text field and must still
    // reach the button.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    view->findChild<QLineEdit*>()->setFocus();
    QTest::keyClick(view->findChild<QLineEdit*>(), Qt::Key_Escape);
    EXPECT_EQ(done, 1);
    view->findChild<Button*>("quilloxBottomDoneButton")->click();
    EXPECT_EQ(done, 2);
    delete view;
}

} // namespace
