// The round help button of the settings window's footer, which explains what Dovan is.
#pragma once

#include "Quillox/foundation/controls/Button.h"

namespace dovan {

/// Keeps its natural width however wide its row is.
class DovanSettingsHelpButton : public quillox::Button {
    Q_OBJECT

public:
    explicit DovanSettingsHelpButton(std::function<void()> action);

    /// The button runs the action given last.
    void setAction(std::function<void()> action) { m_action = std::move(action); }

private:
    std::function<void()> m_action;
};

} // namespace dovan
