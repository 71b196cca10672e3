#include "Dovan/settings/awake/AllowDisplaySleepSettingSection.h"

#include "Dovan/settings/SettingToggle.h"
#include "Dovan/settings/awake/SleepSettingInfoPopover.h"
#include "Dovan/views/SleepPreferenceHintView.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/Popover.h"

using namespace quillox;

namespace dovan {
namespace {

using Topic = SleepSettingInfoPopover::Topic;

constexpr auto closedLidModeInfoSeenKey = "closedLidModeInfoSeen";
constexpr auto spacing = settingsTokens.family.spacing;

Button* makeInfoButton(const QString& title, Topic topic)
{
    auto* button = new Button(title,
                              {.style = ButtonStyle::plain,
                               .icon = "info.circle",
                               .showsIconOnly = true,
                               .size = ControlSize::small,
                               .tint = Color::secondary});
    // Apart from the toggle beside it, which has the same title.
    setAccessibility(button, {.label = AllowDisplaySleepSettingSection::tr("About %1").arg(title)});
    auto* popover = new AnchoredPopover(button, new SleepSettingInfoPopover(topic), Qt::TopEdge);
    QObject::connect(button, &Button::clicked, popover, &AnchoredPopover::present);
    return button;
}

} // namespace

AllowDisplaySleepSettingSection::AllowDisplaySleepSettingSection(AppState& appState, const DeepAwakeManager& deepAwake)
{
    Column{spacing.extraLarge, {makeDisplaySleepRow(appState, deepAwake), makeClosedLidRow(appState)}}.attachTo(this);
}

QWidget* AllowDisplaySleepSettingSection::makeDisplaySleepRow(AppState& appState, const DeepAwakeManager& deepAwake)
{
    auto* toggle = new SettingToggle(appState, {&AppState::allowsDisplaySleep, &AppState::setAllowsDisplaySleep},
                                     tr("Allow display sleep"),
                                     tr("Allows only the display to sleep while keeping the computer awake"));
    auto* info = makeInfoButton(tr("Allow display sleep"), Topic::displaySleep);
    info->setObjectName("DovanDisplaySleepInfoButton");
    // clang-format off
    return new DovanSettingsRow(tr("Awake options"), Align::firstBaseline, {
        Row{spacing.extraTight, {toggle, info}}.aligned(Align::firstBaseline),
        new DovanSettingsHelp(tr("Let the display sleep while keeping your computer awake.")),
        new SleepPreferenceHintView(deepAwake),
    });
    // clang-format on
}

QWidget* AllowDisplaySleepSettingSection::makeClosedLidRow(AppState& appState)
{
    auto* toggle = new SettingToggle(
        appState, {&AppState::keepAwakeWithClosedLid, &AppState::setKeepAwakeWithClosedLid},
        tr("Keep awake with closed lid"), tr("Attempts to keep your computer awake when the lid is closed"));
    auto* info = makeInfoButton(tr("Closed Lid Mode"), Topic::closedLid);
    setAccessibility(info, {.hint = tr("Explains when this computer can stay awake with its lid closed")});

    platform::PreferenceStore& defaults = appState.defaults();
    connect(info, &Button::clicked, info, [&defaults] { defaults.set(closedLidModeInfoSeenKey, true); });
    // The mode explains itself the first time that it is switched on, from here or from anywhere else.
    connect(toggle, &Toggle::toggled, info, [info, &defaults](bool isOn) {
        if (isOn && info->isVisible() && !defaults.boolean(closedLidModeInfoSeenKey))
            QMetaObject::invokeMethod(info, &Button::click, Qt::QueuedConnection);
    });
    // clang-format off
    return new DovanSettingsRow(tr("Closed Lid Mode"), Align::firstBaseline, {
        Row{spacing.extraTight, {toggle, info}}.aligned(Align::firstBaseline),
        new DovanSettingsHelp(tr("Attempts to keep your computer awake when the lid is closed.")),
    });
    // clang-format on
}

} // namespace dovan
