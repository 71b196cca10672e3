#include "Dovan/settings/awake/AllowDisplaySleepSettingSection.h"
#include "Dovan/settings/awake/CustomHoursEditor.h"
#include "Dovan/settings/awake/DurationSelectionSettingSection.h"
#include "Dovan/settings/awake/SleepSettingInfoPopover.h"

#include "Quillox/foundation/controls/SegmentedPicker.h"
#include "Quillox/foundation/controls/TextField.h"
#include "tests/support/TestEngine.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dovan;

namespace {

struct AwakePane : testing::Test {
    quillox::SegmentedPicker* picker(QWidget& view, const char* identifier)
    {
        return view.findChild<quillox::SegmentedPicker*>(identifier);
    }

    std::vector<std::optional<int>> selections(QWidget& view)
    {
        return {picker(view, "DovanMinutesPicker")->selection(), picker(view, "DovanHoursPicker")->selection(),
                picker(view, "DovanOtherDurationPicker")->selection()};
    }

    test::TestEngine machine;
    AppState appState{machine.defaults, machine.center, false};
};

TEST_F(AwakePane, TheThreePickersShowOneChoiceWhereverItWasMade)
{
    DurationSelectionSettingSection section(appState);
    section.show();
    EXPECT_EQ(selections(section), (std::vector<std::optional<int>>{std::nullopt, std::nullopt, 8}));

    picker(section, "DovanMinutesPicker")->segment(3)->click();
    EXPECT_EQ(machine.defaults.integer(keys::activeInterval), 3);
    EXPECT_EQ(selections(section), (std::vector<std::optional<int>>{3, std::nullopt, std::nullopt}));

    // As a link or the status item's menu would.
    machine.defaults.set(keys::activeInterval, 6);
    EXPECT_EQ(selections(section), (std::vector<std::optional<int>>{std::nullopt, 6, std::nullopt}));
    machine.defaults.set(keys::activeInterval, 12);
    EXPECT_EQ(selections(section), (std::vector<std::optional<int>>(3)));

    machine.defaults.set(keys::customIntervalHours, 0);
    picker(section, "DovanOtherDurationPicker")->segment(9)->click();
    EXPECT_EQ(machine.defaults.integer(keys::activeInterval), 9);
    EXPECT_EQ(machine.defaults.integer(keys::customIntervalHours), 1);
    EXPECT_NE(section.window()->findChild<CustomHoursEditor*>(), nullptr);
}

TEST_F(AwakePane, LeavingTheHoursFieldKeepsACustomDurationInSeconds)
{
    appState.setCustomIntervalHours(2);
    machine.defaults.set(keys::customIntervalSeconds, 5400);
    CustomHoursEditor editor(appState);
    editor.show();
    auto* field = editor.findChild<quillox::TextField*>("DovanCustomHoursField");
    ASSERT_TRUE(field);

    // Assigning the hours, even the same ones, is what clears the seconds.
    QStringList announced;
    QObject::connect(&machine.center, &platform::NotificationCenter::posted,
                     [&](const QString& name) { announced.append(name); });
    field->setFocus();
    emit field->editingFinished();
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_EQ(field->text(), "2");

    for (const auto& [typed, stored] : {std::pair{"0", 1}, {"-3", 1}, {"48", 24}, {"7", 7}}) {
        field->selectAll();
        QTest::keyClicks(field, typed);
        emit field->editingFinished();
        EXPECT_EQ(appState.customIntervalHours(), stored) << typed;
        EXPECT_EQ(field->text(), QString::number(stored)) << typed;
    }
}

TEST_F(AwakePane, ClosedLidModeExplainsItselfTheFirstTimeItIsSwitchedOnOnly)
{
    AllowDisplaySleepSettingSection section(appState, machine.engine.deepAwake);
    section.show();
    const auto explanations = [&] {
        int shown = 0;
        for (const auto* topic : QApplication::allWidgets()) {
            if (qobject_cast<const SleepSettingInfoPopover*>(topic) && topic->isVisible())
                ++shown;
        }
        return shown;
    };

    appState.setKeepAwakeWithClosedLid(false);
    QTest::qWait(20);
    EXPECT_EQ(explanations(), 0) << "switching it off explains nothing";

    // Switched on from elsewhere, as a link does.
    machine.defaults.set(keys::keepAwakeWithClosedLid, true);
    QTest::qWait(20);
    EXPECT_EQ(explanations(), 1);
    EXPECT_TRUE(machine.defaults.boolean("closedLidModeInfoSeen"));

    for (auto* popover : section.window()->findChildren<SleepSettingInfoPopover*>())
        popover->window()->close();
    QTest::qWait(20);
    appState.setKeepAwakeWithClosedLid(false);
    appState.setKeepAwakeWithClosedLid(true);
    QTest::qWait(20);
    EXPECT_EQ(explanations(), 0);
}

} // namespace
