// A paged introduction: one page at a time, under the host's header and footer. It has no controls of its own.
#pragma once

#include "Quillox/notices/onboarding/AppOnboardingNavigator.h"
#include "Quillox/notices/onboarding/ContextView.h"

namespace quillox {

class PageSwitcher;

using AppOnboardingView = ContextView<AppOnboardingContext>;

struct AppOnboardingFlowConfiguration {
    QList<AppOnboardingPage> pages;
    QString selection;
    AppOnboardingSwipePolicy swipePolicy = AppOnboardingSwipePolicy();
    /// False turns motion off; true does not override the user's wish for less of it.
    bool allowsMotionOverride = true;
    /// Each is built once. The footer may be left out.
    AppOnboardingView::Builder header;
    AppOnboardingView::Builder footer;
    /// Built for each page as it is shown, and centred unless it expands.
    AppOnboardingView::Builder content;
};

class AppOnboardingFlow : public QWidget {
    Q_OBJECT

public:
    explicit AppOnboardingFlow(AppOnboardingFlowConfiguration configuration,
                               platform::Clock& clock = platform::Clock::system());

    /// Where the host sets the pages and the selection, and hears of navigation.
    AppOnboardingNavigator& navigator() { return m_navigator; }
    /// The frames of the views marked by appOnboardingSwipeExclusion(), in view order and this widget's coordinates.
    QList<QRect> swipeExclusionFrames() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showPage(std::optional<AppOnboardingNavigationDirection> direction);
    void updateViews();

    AppOnboardingNavigator m_navigator;
    bool m_allowsMotion;
    AppOnboardingView::Builder m_buildContent;
    PageSwitcher* m_switcher;
    AppOnboardingView m_header;
    AppOnboardingView m_footer;
    AppOnboardingView m_content;
};

/// Marks a view as a place where a swipe must not start, and returns it.
QWidget* appOnboardingSwipeExclusion(QWidget* view);

} // namespace quillox
