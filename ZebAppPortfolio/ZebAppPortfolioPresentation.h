// How the portfolio shows its apps. The defaults are the standard presentation.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace zeb {

struct ZebAppPortfolioPresentation {
    enum class CurrentAppBehavior { exclude, include };
    enum class Ordering { catalog, alphabetical };
    enum class SummaryPolicy { appStoreSubtitleThenDescription, appStoreSubtitleThenFallback, fallbackOnly };

    // Decides the lookup as well as the list, since both start from selectedReferences.
    CurrentAppBehavior currentAppBehavior = CurrentAppBehavior::exclude;
    Ordering ordering = Ordering::alphabetical;
    SummaryPolicy summaryPolicy = SummaryPolicy::appStoreSubtitleThenDescription;
    bool showsDoneButton = true;
    // Not enough alone: the view also wants a web address in developerPageURL.
    bool showsDeveloperLink = true;
    bool showsPrice = true;
    bool showsGenre = true;
    /// These three replace the portfolio's own texts, and are shown as they stand.
    std::optional<QString> navigationTitle;
    std::optional<QString> sectionTitle;
    // Shown only below app rows; the loading and empty states have no footer.
    std::optional<QString> sectionFooter;

    static ZebAppPortfolioPresentation standard() { return {}; }

    bool operator==(const ZebAppPortfolioPresentation&) const = default;
};

// The argument only picks the overload; its value is not read. The texts stand in the order of the
// enumerators, so include, with value 1, meets "include" at index 1. Inserting or moving an
// enumerator means doing the same here.
constexpr auto rawValues(ZebAppPortfolioPresentation::CurrentAppBehavior)
{
    return std::array{"exclude", "include"};
}

constexpr auto rawValues(ZebAppPortfolioPresentation::Ordering)
{
    return std::array{"catalog", "alphabetical"};
}

constexpr auto rawValues(ZebAppPortfolioPresentation::SummaryPolicy)
{
    return std::array{"appStoreSubtitleThenDescription", "appStoreSubtitleThenFallback", "fallbackOnly"};
}

} // namespace zeb
