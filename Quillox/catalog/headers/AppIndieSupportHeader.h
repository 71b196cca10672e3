// The developer and the two supporters, over a line on independent development.
#pragma once

#include "Quillox/foundation/controls/CardButton.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

namespace quillox {

class AppIndieSupportHeader : public QWidget {
    Q_OBJECT

public:
    explicit AppIndieSupportHeader(const QuilloxDesignTokens& tokens = QuilloxDesignTokens::standard);
};

/// The whole header as one button.
class AppIndieSupportHeaderButton : public CardButton {
    Q_OBJECT

public:
    AppIndieSupportHeaderButton(const QuilloxDesignTokens& tokens, const QString& accessibilityLabel,
                                std::function<void()> action);
};

} // namespace quillox
