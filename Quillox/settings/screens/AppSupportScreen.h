// A page frame: a scrolling, centred column of sections over a footer.
#pragma once

#include "Quillox/foundation/controls/ScrollView.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

namespace quillox {

struct AppSupportScreenLayout {
    /// A length that is negative or not finite becomes 0.
    AppSupportScreenLayout(qreal sectionSpacing, qreal footerSpacing, qreal screenPadding, qreal contentMaximumWidth);
    AppSupportScreenLayout(const QuilloxDesignTokens& tokens, qreal contentMaximumWidth);

    qreal sectionSpacing;
    qreal footerSpacing;
    qreal screenPadding;
    qreal contentMaximumWidth;

    bool operator==(const AppSupportScreenLayout&) const = default;
};

class AppSupportScreen : public ScrollView {
    Q_OBJECT

public:
    AppSupportScreen(const AppSupportScreenLayout& layout, const Items& sections, const Item& footer);
};

} // namespace quillox
