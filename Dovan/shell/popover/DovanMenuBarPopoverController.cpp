#include "Dovan/shell/popover/DovanMenuBarPopoverController.h"

#include "Dovan/shell/popover/DovanMenuBarPanel.h"
#include "DovanDirectControls/DovanDurationPreset.h"

using namespace std::chrono_literals;

namespace dovan {
namespace {

QStringList refreshNotificationNames()
{
    using namespace notifications;
    return {didChangeActive,         didChangeKeepAwakeWithClosedLid, didChangeDeepAwakeSimulation,
            didChangeIconIndex,      didChangeUseCustomIcon,          didChangeCustomIconImages,
            didChangeActiveInterval, didChangeCustomIntervalHours};
}

} // namespace

DovanMenuBarPopoverController::DovanMenuBarPopoverController(DovanEngine& engine,
                                                             DovanMenuBarActionHandling& actionHandler)
    : m_engine(engine)
    , m_actionHandler(actionHandler)
    , m_popoverController(quillox::MenuBarRefreshPolicy::interval(1s), refreshNotificationNames(),
                          engine.services.center, engine.services.clock, [this] { return currentConfiguration(); })
{
    // The popover's own second is out of step with the countdown's, and would now and then skip a number.
    connect(&engine.awake, &DovanAwakeController::remainingChanged, &m_popoverController,
            &quillox::MenuBarPopoverController::refresh);
}

void DovanMenuBarPopoverController::toggle(const QRect& anchor)
{
    m_engine.deepAwake.refreshPermission();
    m_popoverController.toggle(anchor);
}

void DovanMenuBarPopoverController::close()
{
    m_popoverController.close(false);
}

void DovanMenuBarPopoverController::showCustomDurationEditor()
{
    if (!m_popoverController.isShown())
        return;
    m_presentationState.customDurationHours = m_actionHandler.menuBarCustomDurationHours();
    m_presentationState.isCustomDurationEditorPresented = true;
    m_popoverController.refresh();
}

quillox::MenuBarPanelConfiguration DovanMenuBarPopoverController::currentConfiguration()
{
    m_presentationState.syncPresentationState(m_actionHandler, m_engine.deepAwake);
    return makePanelConfiguration({m_presentationState, m_actionHandler, m_engine.deepAwake, &durationMenu(),
                                   [this] { m_popoverController.refresh(); }});
}

DurationMenu& DovanMenuBarPopoverController::durationMenu()
{
    if (m_durationMenu)
        return *m_durationMenu;
    m_durationMenu = std::make_unique<DurationMenu>(m_engine.services.defaults);
    connect(m_durationMenu.get(), &DurationMenu::intervalSelected, this, [this](int index) {
        if (index == customIntervalIndex)
            return showCustomDurationEditor();
        m_actionHandler.menuBarSelectInterval(index);
        m_popoverController.refresh();
    });
    return *m_durationMenu;
}

} // namespace dovan
