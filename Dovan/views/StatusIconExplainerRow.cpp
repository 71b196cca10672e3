/*
 * Builds an off card and an on card whose texts are fixed, then keeps just their icons in step
 * with the app state. Both icon views start empty and are filled by the callback, which follow()
 * also runs once at construction.
 */
#include "Dovan/views/StatusIconExplainerRow.h"

#include "Dovan/engine/icons/IconController.h"
#include "Dovan/views/Following.h"
#include "Quillox/foundation/Views.h"

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;
constexpr int iconSide = 36;
constexpr int inset = 10;
constexpr Surface cardSurface{Color::primary.opacity(0.06), Color::primary.opacity(0.15), tokens.radius.card};

// To assistive tools a card is one static text: its parts are marked decorative, and the
// description stands for them all.
QWidget* makeCard(IconView* icon, const QString& title, const QString& footnote, bool isActive)
{
    // clang-format off
    auto* card = new Card(Row{inset, {
        decorative(icon),
        Column{tokens.spacing.hairline, {
            decorative(new Text(title, TextStyle::callout.semibold())),
            decorative(new Text(footnote, TextStyle::footnote, Color::secondary)),
        }}.expanding(),
    }}.padding(inset), cardSurface);
    // clang-format on
    return accessible(card, {.label = IconController::description(isActive), .role = QAccessible::StaticText});
}

} // namespace

StatusIconExplainerRow::StatusIconExplainerRow(const AppState& appState)
{
    auto* offIcon = new IconView({}, iconSide);
    auto* onIcon = new IconView({}, iconSide);
    // clang-format off
    Adaptive{tokens.spacing.medium, {
        makeCard(offIcon, tr("Dovan is Off"), tr("Your computer behaves normally and may sleep."), false),
        makeCard(onIcon, tr("Dovan is On"), tr("Sleep, dimming, and screen saver are off."), true),
    }}.attachTo(this);
    // clang-format on

    follow(appState, this, [&appState, offIcon, onIcon] {
        // A controller made anew for each change holds no custom pair from an earlier one, so
        // turning custom icons off needs no undoing.
        IconController icons;
        icons.setIconIndex(appState.iconIndex());
        if (appState.useCustomIcon())
            icons.setCustomPair(CustomStatusIconPair::loadStored(appState.defaults()));
        offIcon->setIcon(Icon(icons.currentImage()).asTemplate());
        onIcon->setIcon(Icon(icons.currentActiveImage()).asTemplate());
    });
}

} // namespace dovan
