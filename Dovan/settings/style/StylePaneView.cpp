/*
 * Stacks the icon choice above the typography picker and names the pane for accessibility. The
 * icon section works through the AppState, while the picker is given the preference store and a
 * key directly.
 */
#include "Dovan/settings/style/StylePaneView.h"

#include "Dovan/engine/icons/IconController.h"
#include "Dovan/settings/style/IconSelectionSettingSection.h"
#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Dovan/views/TypographyKey.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/controls/AppTypographyPicker.h"

using namespace quillox;

namespace dovan {

// The icon section keeps the reference it is given, so the AppState must outlive the pane.
StylePaneView::StylePaneView(AppState& appState)
{
    setAccessibility(this, {.identifier = "DovanStyleSettingsPane", .role = QAccessible::Grouping});
    // clang-format off
    Column{settingsTokens.family.spacing.medium, {
        new Text(tr("Menu bar icon options"), TextStyle::callout, Color::secondary),
        new IconSelectionSettingSection(appState),
        new Divider,
        new Text(tr("Typography"), settingsBody.semibold()),
        accessible(new AppTypographyPicker(appState.defaults(), typographyStorageKey,
                                           {.headline = IconController::description(true)}, settingsTokens.family),
                   {.label = tr("Typography")}),
    }}.attachTo(this);
    // clang-format on
}

} // namespace dovan
