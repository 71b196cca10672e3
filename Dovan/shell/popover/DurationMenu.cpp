#include "Dovan/shell/popover/DurationMenu.h"

#include "Dovan/engine/settings/SettingKeys.h"
#include "Dovan/shell/popover/DovanCustomDurationEditor.h"
#include "DovanDirectControls/DovanDurationPreset.h"

#include <QActionGroup>
#include <QStyleOptionMenuItem>

using namespace std::chrono_literals;

namespace dovan {

DurationMenu::DurationMenu(platform::PreferenceStore& defaults)
    : QMenu(tr("Duration", "Duration menu title"))
    , m_defaults(defaults)
    , m_durations(new QActionGroup(this))
{
    addSection(tr("Minutes", "Duration menu section"));
    for (const auto& info : durationPresets) {
        if (const auto minutes = QString::number(info.length.count()); info.length > 0min && info.length < 1h)
            addDuration(intervalIndex(info.preset), minutes,
                        tr("%1 minutes", "Accessible duration menu item").arg(minutes));
    }
    addSeparator();
    addSection(tr("Hours", "Duration menu section"));
    for (const auto& info : durationPresets) {
        if (const int hours = int(info.length / 1h); hours > 0)
            addDuration(intervalIndex(info.preset), QString::number(hours), hoursText(hours));
    }
    addSeparator();
    addSection(tr("Other", "Duration menu section"));
    addDuration(indefiniteIntervalIndex, "∞", tr("Indefinite", "Indefinite duration"));
    const auto custom = tr("Custom…", "Custom duration menu item");
    addDuration(customIntervalIndex, custom, custom);

    setSeparatorsCollapsible(false);
    updateDurationMenuCheckmarks();
    connect(&defaults, &platform::PreferenceStore::changed, this, &DurationMenu::updateDurationMenuCheckmarks);
}

void DurationMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    // A screen reader says an action's text, so that is the long form, and the short one is drawn in its place.
    QMenu::initStyleOption(option, action);
    option->text = action->iconText();
}

void DurationMenu::addDuration(int intervalIndex, const QString& title, const QString& accessibilityLabel)
{
    auto* action = addAction(accessibilityLabel, this, [this, intervalIndex] {
        // Qt has just toggled the item, whether or not the duration is going to change.
        updateDurationMenuCheckmarks();
        emit intervalSelected(intervalIndex);
    });
    action->setIconText(title);
    action->setData(intervalIndex);
    action->setCheckable(true);
    // One duration at a time: a screen reader says so of each.
    m_durations->addAction(action);
}

void DurationMenu::updateDurationMenuCheckmarks()
{
    for (auto* action : actions())
        action->setChecked(action->isCheckable() && action->data().toInt() == m_defaults.integer(keys::activeInterval));
}

} // namespace dovan
