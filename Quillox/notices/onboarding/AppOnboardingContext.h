// What an onboarding flow tells its header, footer and pages, and how they ask it for another page.
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace quillox {

enum class AppOnboardingSwipeDirection : quint8 { forward = 1, backward = 2, all = forward | backward };
Q_DECLARE_FLAGS(AppOnboardingSwipeDirections, AppOnboardingSwipeDirection)
Q_DECLARE_OPERATORS_FOR_FLAGS(AppOnboardingSwipeDirections)

struct AppOnboardingPage {
    QString id;
    /// Already translated.
    QString progressTitle;
    /// Empty for the title alone.
    QString progressSystemImage;
    AppOnboardingSwipeDirections swipeDirections = AppOnboardingSwipeDirection::all;

    bool operator==(const AppOnboardingPage&) const = default;
};

/// Who asked for a page change; `external` is the host, by setting the selection.
enum class AppOnboardingNavigationSource { content, progress, swipe, external };
enum class AppOnboardingNavigationDirection { forward, backward };

struct AppOnboardingNavigation {
    /// Both are false during the cool-down after a page change, when requests are dropped.
    bool canGoPrevious = false;
    bool canGoNext = false;
    std::function<void(AppOnboardingNavigationSource)> previous;
    std::function<void(AppOnboardingNavigationSource)> next;
    std::function<void(const QString& pageID, AppOnboardingNavigationSource)> select;
};

struct AppOnboardingContext {
    QList<AppOnboardingPage> pages;
    /// The shown page, and its place among the pages.
    AppOnboardingPage page;
    int index = 0;
    AppOnboardingNavigation navigation;

    bool isFirstPage() const { return index == 0; }
    bool isLastPage() const { return index == pages.size() - 1; }
};

} // namespace quillox
