// One page's entry in the progress header: what its builder is told, and the toolkit's own button for it.
#pragma once

#include "Quillox/foundation/design/Motion.h"
#include "Quillox/notices/onboarding/AppOnboardingContext.h"
#include "Quillox/notices/views/NoticeButton.h"

namespace quillox {

struct AppOnboardingProgressItemContext {
    AppOnboardingPage page;
    int index = 0;
    bool isSelected = false;
    bool isEnabled = false;
    /// Does nothing for an item that is not enabled.
    std::function<void()> activate;
};

class AppOnboardingStandardProgressItem : public NoticeButton {
    Q_OBJECT

public:
    AppOnboardingStandardProgressItem(const AppOnboardingProgressItemContext& context,
                                      const QuilloxDesignTokens& tokens, bool allowsMotion = true);

    void setContext(const AppOnboardingProgressItemContext& context);

protected:
    /// The flow decides which item is checked.
    void nextCheckState() override {}

private:
    Look look() const override;

    QuilloxDesignTokens m_tokens;
    bool m_allowsMotion;
    std::function<void()> m_activate;
    AnimatedValue m_selection{this};
};

} // namespace quillox
