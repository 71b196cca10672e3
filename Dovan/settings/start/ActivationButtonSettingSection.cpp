#include "Dovan/settings/start/ActivationButtonSettingSection.h"

#include "Dovan/views/CardPickerItem.h"
#include "Dovan/views/Following.h"
#include "Platform/resources/Resources.h"
#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/controls/ChoiceGroup.h"

using namespace quillox;

namespace dovan {
namespace {

CardPickerItem* makeCard(AppState& appState, const QString& title, const QString& assetName, bool behavior)
{
    const Icon picture = Icon::file(platform::resourcePath("images/" + assetName + ".svg"));
    auto* card = new CardPickerItem(title, picture, [&appState, behavior] { appState.setBehavior(behavior); });
    follow(appState, card, [&appState, card, behavior] { card->setSelected(appState.behavior() == behavior); });
    return card;
}

} // namespace

ActivationButtonSettingSection::ActivationButtonSettingSection(AppState& appState)
    : DovanSettingsRow(tr("Activation button"), Align::top)
{
    auto* left = makeCard(appState, tr("Left-click"), "LeftClickIcon", true);
    auto* right = makeCard(appState, tr("Right-click"), "RightClickIcon", false);
    auto* cards = Row{settingsTokens.family.spacing.medium, {left, right}}.toWidget();
    new ChoiceGroup(cards, {left, right});
    // clang-format off
    setContent({
        accessible(cards, {.label = tr("Activation button"), .role = QAccessible::Grouping}),
        new DovanSettingsHelp(
            tr("Choose which mouse button switches Dovan on and off; the other opens the popover. Panels that open a "
               "menu on a right click, as those of Xfce, MATE and LXQt do, show Dovan's menu instead, whose first "
               "item switches it on and off.")),
    });
    // clang-format on
}

} // namespace dovan
