// A row with an item for each onboarding page, which scrolls to keep the current one in the middle.
#pragma once

#include "Quillox/foundation/controls/ScrollView.h"
#include "Quillox/notices/onboarding/AppOnboardingStandardProgressItem.h"
#include "Quillox/notices/onboarding/ContextView.h"

namespace quillox {

/// Which items can be activated.
enum class AppOnboardingProgressSelectionPolicy { upToCurrent, all };

struct AppOnboardingProgressHeaderStyle {
    int horizontalPadding = QuilloxDesignTokens::standard.spacing.extraLarge;
    int verticalPadding = QuilloxDesignTokens::standard.spacing.doubleExtraLarge;
    int itemSpacing = QuilloxDesignTokens::standard.spacing.medium;
    int minimumItemWidth = 110;

    bool operator==(const AppOnboardingProgressHeaderStyle&) const = default;
};

using AppOnboardingProgressItem = ContextView<AppOnboardingProgressItemContext>;

struct AppOnboardingProgressHeaderOptions {
    AppOnboardingProgressSelectionPolicy selectionPolicy = AppOnboardingProgressSelectionPolicy::upToCurrent;
    AppOnboardingProgressHeaderStyle style;
    bool allowsMotionOverride = true;
    /// Called before the flow is asked for the page, whether or not it then moves.
    std::function<void(const AppOnboardingPage&)> onActivate;
    /// Without a builder the items are AppOnboardingStandardProgressItems, made with these tokens.
    AppOnboardingProgressItem::Builder item;
    QuilloxDesignTokens tokens;
};

class AppOnboardingProgressHeader : public ScrollView {
    Q_OBJECT

public:
    explicit AppOnboardingProgressHeader(AppOnboardingContext context, AppOnboardingProgressHeaderOptions options = {});

    void setContext(const AppOnboardingContext& context);

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildItems();
    AppOnboardingProgressItemContext itemContext(int index);
    void activateItem(bool isEnabled, const AppOnboardingPage& page);
    void scrollToCurrentPage(bool animated);

    AppOnboardingContext m_context;
    AppOnboardingProgressHeaderOptions m_options;
    std::vector<AppOnboardingProgressItem> m_items;
    AnimatedValue m_scrollPosition;
};

} // namespace quillox
