// The popover's content: its texts and symbols, and what each control does.
#pragma once

#include "Dovan/shell/popover/DovanMenuBarPresentationState.h"
#include "Quillox/foundation/menubar/MenuBarPanelConfiguration.h"

namespace dovan {

/// The configuration's closures refer to all of these.
struct PanelContext {
    DovanMenuBarPresentationState& state;
    DovanMenuBarActionHandling& handler;
    DeepAwakeManager& deepAwake;
    QMenu* durationMenu;
    /// Has the panel made again.
    std::function<void()> refresh;
};

quillox::MenuBarPanelConfiguration makePanelConfiguration(const PanelContext& context);

} // namespace dovan
