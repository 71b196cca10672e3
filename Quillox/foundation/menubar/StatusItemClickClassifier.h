// Tells a plain click on the status item from one that asks for its other action.
#pragma once

#include <Qt>

namespace quillox {

struct StatusItemClickClassifier {
    static constexpr bool isPrimaryClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
    {
        return button != Qt::RightButton && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
};

} // namespace quillox
