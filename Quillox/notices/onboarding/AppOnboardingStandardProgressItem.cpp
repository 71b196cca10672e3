/*
 * A checkable button that mirrors the context it was last given. setContext() stores the action
 * and moves m_selection towards 0 or 1, and look() turns that value into colours. The click
 * handler reads m_activate when it runs, so a later context replaces the action without a new
 * button.
 */
#include "Quillox/notices/onboarding/AppOnboardingStandardProgressItem.h"

#include "Quillox/foundation/layout/Layout.h"

namespace quillox {

AppOnboardingStandardProgressItem::AppOnboardingStandardProgressItem(const AppOnboardingProgressItemContext& context,
                                                                     const QuilloxDesignTokens& tokens,
                                                                     bool allowsMotion)
    : NoticeButton({}, {.textStyle = TextStyle::body}, {}, tokens, [this] { m_activate(); })
    , m_tokens(tokens)
    , m_allowsMotion(allowsMotion)
{
    setMinimumHeight(0);
    setCheckable(true);
    expanding(this);
    setContext(context);
}

void AppOnboardingStandardProgressItem::setContext(const AppOnboardingProgressItemContext& context)
{
    m_activate = context.activate;
    setTitle(context.page.progressTitle);
    setSymbol(context.page.progressSystemImage);
    setChecked(context.isSelected);
    setEnabled(context.isEnabled);
    // The flag becomes 1 for selected and 0 for resting, the two ends that look() blends between.
    if (m_allowsMotion)
        m_selection.animateTo(context.isSelected);
    else
        m_selection.jumpTo(context.isSelected);
}

NoticeButton::Look AppOnboardingStandardProgressItem::look() const
{
    // The clamp keeps an animation that overshoots, say to 1.05, from mixing beyond the selected
    // colour.
    const auto blend = [this](const Color& resting, const Color& selected) {
        return mixed(resting.resolved(), selected.resolved(), std::clamp(m_selection.value(), 0.0, 1.0));
    };
    return {{blend(Color::secondary.opacity(0.08), Color::accent.opacity(0.16)),
             blend(Color::secondary.opacity(0.18), Color::accent.opacity(0.42)), m_tokens.radius.control,
             qreal(m_tokens.border.thin)},
            blend(Color::secondary, Color::primary)};
}

} // namespace quillox
