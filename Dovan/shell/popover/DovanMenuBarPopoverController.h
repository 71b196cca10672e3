// Owns the status item's popover and feeds it with the application's state.
#pragma once

#include "Dovan/engine/DovanEngine.h"
#include "Dovan/shell/popover/DovanMacReviewPrompter.h"
#include "Dovan/shell/popover/DovanMenuBarPresentationState.h"
#include "Dovan/shell/popover/DurationMenu.h"
#include "Quillox/foundation/menubar/MenuBarPopoverController.h"

namespace dovan {

class DovanMenuBarPopoverController : public QObject {
public:
    /// Dovan asks for no review: `reviewsEnabled` answers false unless a test says otherwise.
    DovanMenuBarPopoverController(
        DovanEngine& engine, DovanMenuBarActionHandling& actionHandler,
        std::function<bool()> reviewsEnabled = [] { return false; });
    ~DovanMenuBarPopoverController() override;

    /// `anchor` is the status item's place on the screen, or empty where that is not known.
    void toggle(const QRect& anchor);
    void close();
    /// Does nothing while the popover is closed.
    void showCustomDurationEditor();
    /// For every toggle of keeping awake. Only one made in the open popover may lead to a review request.
    void recordAwakeToggle(bool wasActive, bool fromPopover);

private:
    /// Nothing while the popover is closed. Its checks hold only weak references, and are made anew each time.
    std::optional<ReviewPresentationContext> makeReviewPresentationContext();
    quillox::MenuBarPanelConfiguration currentConfiguration();
    /// Made on first use, so that a Dovan that stays in the tray loads no fonts or styles.
    DurationMenu& durationMenu();

    DovanEngine& m_engine;
    DovanMenuBarActionHandling& m_actionHandler;
    DovanMenuBarPresentationState m_presentationState;
    std::unique_ptr<DurationMenu> m_durationMenu;
    DovanMacReviewPrompter m_reviewPrompter;
    quillox::MenuBarPopoverController m_popoverController;
};

} // namespace dovan
