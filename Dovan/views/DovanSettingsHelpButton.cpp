/*
 * An icon-only button that passes clicks on to a replaceable action.
 */
#include "Dovan/views/DovanSettingsHelpButton.h"

#include "Quillox/foundation/controls/Accessibility.h"

using namespace quillox;

namespace dovan {

DovanSettingsHelpButton::DovanSettingsHelpButton(std::function<void()> action)
    : Button(tr("What is Dovan?"), {.icon = "questionmark", .showsIconOnly = true})
    , m_action(std::move(action))
{
    setToolTip(title());
    setAccessibility(this, {.identifier = "DovanSettingsHelpButton"});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Looks m_action up at each click, so setAction() needs no new connection; an empty action
    // does nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });
}

} // namespace dovan
