#include "Dovan/settings/awake/DurationSelectionSettingSection.h"

#include "Dovan/settings/awake/CustomHoursEditor.h"
#include "Dovan/views/Following.h"
#include "DovanDirectControls/DovanDurationPreset.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/Popover.h"

using namespace quillox;
using namespace std::chrono_literals;

namespace dovan {
namespace {

constexpr auto spacing = settingsTokens.family.spacing;

/// The presets that are at least `unit` long but shorter than `limit`, each titled with its number of units.
QList<Segment> presetsCountedIn(std::chrono::minutes unit, std::chrono::minutes limit)
{
    QList<Segment> segments;
    for (const DurationPresetInfo& info : durationPresets) {
        if (info.length >= unit && info.length < limit)
            segments.append({intervalIndex(info.preset), QString::number(info.length / unit)});
    }
    return segments;
}

/// It shows a selection only while the stored interval is one of its own.
SegmentedPicker* makePicker(AppState& appState, const QList<Segment>& segments, Accessibility accessibility)
{
    accessibility.role = QAccessible::Grouping;
    auto* picker = accessible(new SegmentedPicker(segments), accessibility);
    follow(appState, picker, [picker, &appState] { picker->setSelection(appState.activeInterval()); });
    QObject::connect(picker, &SegmentedPicker::picked, &appState, &AppState::setActiveInterval);
    return picker;
}

Column headed(const QString& header, QWidget* picker)
{
    return Column{spacing.small, {new DovanSettingsHelp(header), picker}};
}

} // namespace

DurationSelectionSettingSection::DurationSelectionSettingSection(AppState& appState)
    : DovanSettingsRow(tr("Duration"), Align::top)
{
    auto* minutes =
        makePicker(appState, presetsCountedIn(1min, 1h),
                   {tr("Duration in minutes"), {}, tr("Choose a quick awake duration"), "DovanMinutesPicker"});
    auto* hours = makePicker(appState, presetsCountedIn(1h, 24h),
                             {tr("Duration in hours"), {}, tr("Choose a longer awake duration"), "DovanHoursPicker"});
    auto* other = makePicker(
        appState, {{indefiniteIntervalIndex, tr("Indefinite"), "infinity"}, {customIntervalIndex, tr("Custom")}},
        {tr("Other duration options"),
         {},
         tr("Choose indefinite mode or set a custom duration"),
         "DovanOtherDurationPicker"});
    // One choice in three groups, so one stop of the keyboard; each group is named as the arrows come into it.
    SegmentedPicker::shareOneChoice({minutes, hours, other});
    // clang-format off
    setContent({Adaptive{spacing.medium, {
        headed(tr("Minutes"), minutes),
        headed(tr("Hours"), hours),
        headed(tr("Other"), other),
    }}});
    // clang-format on

    auto* popover = new AnchoredPopover(other, new CustomHoursEditor(appState), Qt::BottomEdge);
    connect(other, &SegmentedPicker::picked, popover, [popover, &appState](int index) {
        const bool isCustom = index == customIntervalIndex;
        if (isCustom && appState.defaults().integer(keys::customIntervalHours) < minimumCustomHours)
            appState.setCustomIntervalHours(minimumCustomHours);
        popover->setPresented(isCustom);
    });
}

} // namespace dovan
