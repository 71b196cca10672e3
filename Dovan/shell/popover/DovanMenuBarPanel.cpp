/*
 * Builds the panel's descriptors from a PanelContext. Texts, icons and appearances are fixed at
 * that moment from the presentation state, while the closures run later, when the panel calls
 * them. Clicks on cards and header buttons go to the handler. Whether the duration editor is open
 * is kept in the shared state, whereas the hint's popover takes that from the DeepAwakeManager.
 * The closures keep references, so what the context refers to must outlive the configuration.
 */
#include "Dovan/shell/popover/DovanMenuBarPanel.h"

#include "Dovan/shell/popover/DovanCustomDurationEditor.h"
#include "Dovan/views/SleepPreferenceHintView.h"
#include "Dovan/views/TypographyKey.h"
#include "Quillox/foundation/Views.h"

#include <QMenu>

using namespace quillox;

namespace dovan {
namespace {

// Supplies the translation context, which a free function has no class to provide. The note tells
// equal texts apart: "Off" is looked up with one note for the general status and another for Deep
// Control, so the two can be translated differently.
QString tr(const char* text, const char* note = nullptr)
{
    return QCoreApplication::translate("DovanMenuBarPanel", text, note);
}

MenuBarActionAppearance appearanceFor(bool isOn)
{
    return isOn ? MenuBarActionAppearance::accented : MenuBarActionAppearance::neutral;
}

QString onOrOff(bool isOn)
{
    return isOn ? tr("On", "Enabled menu bar status") : tr("Off", "Disabled menu bar status");
}

MenuBarActionPopover customDurationPopover(const PanelContext& context)
{
    // Refers to the flag in the shared state itself, so the closures that capture it remain valid
    // after this function returns, for as long as that state lives.
    auto& isPresented = context.state.isCustomDurationEditorPresented;
    // The context is captured by value, since the caller may pass a temporary. The copy still
    // refers to the same state and handler.
    const auto makeEditor = [context, &isPresented] {
        auto* editor = new DovanCustomDurationEditor(context.state.customDurationHours);
        QObject::connect(editor, &DovanCustomDurationEditor::cancelled, [context, &isPresented] {
            isPresented = false;
            context.refresh();
        });
        QObject::connect(editor, &DovanCustomDurationEditor::applied, [context, &isPresented](int hours) {
            // The order matters: the flag is lowered and the hours are handed over before the
            // refresh, so that the new panel is built without the editor and after the change.
            isPresented = false;
            context.handler.menuBarSetCustomDurationHours(hours);
            context.refresh();
        });
        return editor;
    };
    return {.isPresented = [&isPresented] { return isPresented; },
            .setPresented = [&isPresented](bool isShown) { isPresented = isShown; },
            .arrowEdge = Qt::BottomEdge,
            .makeContent = makeEditor};
}

MenuBarActionPopover hintPopover(DeepAwakeManager& deepAwake)
{
    // There is no flag of its own here: the popover is open exactly while the manager has this
    // hint to give.
    const auto isPresented = [&deepAwake] {
        return deepAwake.sleepPreferenceHint() == DeepAwakeManager::SleepPreferenceHint::displaySleepTurnedOff;
    };
    const auto setPresented = [&deepAwake](bool isShown) {
        // Only closing has an effect. It clears the hint, which would otherwise make isPresented
        // answer true again. A request to show is ignored, because the hint comes from the
        // manager.
        if (!isShown)
            deepAwake.clearSleepPreferenceHint();
    };
    const auto makeHint = [&deepAwake] {
        constexpr int width = 240;
        constexpr int padding = QuilloxDesignTokens::standard.spacing.large;
        QWidget* hint = Column{0, {new SleepPreferenceHintView(deepAwake)}}.padding(padding).toWidget();
        hint->setWindowTitle(tr("Deep Control", "Deep Control card title"));
        return fixedWidth(hint, width);
    };
    return {
        .isPresented = isPresented, .setPresented = setPresented, .arrowEdge = Qt::BottomEdge, .makeContent = makeHint};
}

MenuBarActionDescriptor awakeControl(const PanelContext& context)
{
    const bool isOn = context.state.isDovanActive;
    // The label names what a click will do and the value names the present state: while Dovan is
    // on, they are "Deactivate Dovan" and "On".
    return {.id = "dovan",
            .title = "Dovan",
            .subtitle = context.state.dovanStatusTitle,
            .icon = Icon(context.state.statusIcon).asTemplate(),
            .accessibilityLabel = isOn ? tr("Deactivate Dovan") : tr("Activate Dovan"),
            .accessibilityHint =
                isOn ? tr("Stops preventing your computer from sleeping") : tr("Prevents your computer from sleeping"),
            .accessibilityValue = onOrOff(isOn),
            .appearance = appearanceFor(isOn),
            .menu =
                MenuBarActionMenu{context.durationMenu, tr("Choose duration"), tr("Shows Dovan's duration options")},
            .popover = customDurationPopover(context),
            .action = [&handler = context.handler] { handler.menuBarToggleDovan(); }};
}

MenuBarActionDescriptor closedLidCard(const PanelContext& context)
{
    const bool isOn = context.state.isClosedLidModeEnabled;
    // The handler flips the mode itself, so the click passes no value and does not depend on the
    // state captured here.
    return {.id = "closed-lid",
            .title = tr("Closed Lid Mode", "Closed-lid mode card title"),
            .subtitle = onOrOff(isOn),
            .icon = isOn ? "laptopcomputer" : "laptopcomputer.slash",
            .accessibilityHint = tr("Controls whether Dovan keeps your computer awake with its lid closed"),
            .accessibilityValue = onOrOff(isOn),
            .appearance = appearanceFor(isOn),
            .action = [&handler = context.handler] { handler.menuBarToggleClosedLidMode(); }};
}

QString deepControlStatus(const DovanMenuBarPresentationState& state)
{
    // Checked first, so a disabled Deep Control reads "Off" whatever isDeepControlActive says.
    // Enabled, it reads "Active" or "Standing By".
    if (!state.isDeepControlEnabled)
        return tr("Off", "Disabled Deep Control menu bar status");
    return state.isDeepControlActive ? tr("Active", "Active Deep Control menu bar status")
                                     : tr("Standing By", "Enabled but idle Deep Control menu bar status");
}

MenuBarActionDescriptor deepControlCard(const PanelContext& context)
{
    const bool isOn = context.state.isDeepControlEnabled;
    // The action asks the manager for the setting at the click instead of using isOn. If Deep
    // Control was switched on elsewhere after this card was built, the click therefore turns it
    // off.
    return {.id = "deep-control",
            .title = tr("Deep Control", "Deep Control card title"),
            .subtitle = deepControlStatus(context.state),
            .icon = isOn ? "eye.fill" : "eye",
            .accessibilityHint = tr("Controls simulated activity while Dovan is active"),
            .accessibilityValue = deepControlStatus(context.state),
            .appearance = appearanceFor(isOn),
            .popover = hintPopover(context.deepAwake),
            .action = [context] { context.handler.menuBarSetDeepControlEnabled(!context.deepAwake.isEnabled()); }};
}

QList<MenuBarHeaderActionDescriptor> headerButtons(DovanMenuBarActionHandling& handler)
{
    // These buttons look the same in every state, so they need only the handler.
    return {{.id = "settings",
             .title = tr("Settings", "Menu bar header button"),
             .icon = "gearshape",
             .accessibilityHint = tr("Opens Dovan settings"),
             .action = [&handler] { handler.menuBarOpenSettings(); }},
            {.id = "quit",
             .title = tr("Quit Dovan", "Menu bar header button"),
             .icon = "power",
             .accessibilityHint = tr("Quits Dovan"),
             .action = [&handler] { handler.menuBarQuit(); }}};
}

} // namespace

MenuBarPanelConfiguration makePanelConfiguration(const PanelContext& context)
{
    return {.typography = AppTypographyConfiguration{typographyStorageKey},
            .title = "Dovan",
            .actions = {awakeControl(context), closedLidCard(context), deepControlCard(context)},
            .headerActions = headerButtons(context.handler)};
}

} // namespace dovan
