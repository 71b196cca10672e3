// A bar under any content: a divider and, at the trailing edge, a prominent button that Escape presses too.
#pragma once

#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QWidget>

#include <functional>

namespace quillox {

/// Without `isEnabled` the content is returned as it is, and Escape does nothing.
QWidget* appBottomDoneButton(QWidget* content, const QString& title, const QuilloxDesignTokens& tokens, bool isEnabled,
                             std::function<void()> action);

} // namespace quillox
