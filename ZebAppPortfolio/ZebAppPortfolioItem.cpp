/*
 * Turns configured references and a lookup result into the rows that the portfolio draws.
 * selectedReferences picks the references, the caller looks them up, and makeItems joins each one
 * with its record by app ID and sorts if asked. The item's constructor settles name, summary and
 * store page once, the store's value first and one derived from the reference otherwise, so a row
 * can be drawn without any record.
 */
#include "ZebAppPortfolio/ZebAppPortfolioItem.h"

#include "ZebAppPortfolioCore/StoreText.h"

#include <algorithm>

namespace zeb {
namespace {

using Presentation = ZebAppPortfolioPresentation;

// Nothing returned makes the constructor use fallbackDescription; fallbackOnly does so even when
// the record has texts.
std::optional<QString> storeSummary(const ZebAppStoreApp& app, Presentation::SummaryPolicy policy)
{
    switch (policy) {
    case Presentation::SummaryPolicy::appStoreSubtitleThenDescription: return app.trimmedSummary();
    case Presentation::SummaryPolicy::appStoreSubtitleThenFallback: return nonBlank(app.subtitle);
    case Presentation::SummaryPolicy::fallbackOnly: break;
    }
    return std::nullopt;
}

std::optional<QString> storeGenre(const ZebAppStoreApp& app)
{
    if (auto primary = nonBlank(app.primaryGenreName))
        return primary;
    // The first genre that is not blank: a missing primary with " " and "Games" gives "Games".
    for (const auto& genre : app.genres.value_or(QStringList())) {
        if (nonBlank(genre))
            return genre;
    }
    return std::nullopt;
}

} // namespace

ZebAppPortfolioItem::ZebAppPortfolioItem(const ZebAppReference& reference,
                                         const std::optional<ZebAppStoreApp>& storeApp,
                                         Presentation::SummaryPolicy summaryPolicy)
    : reference(reference)
    , storeApp(storeApp)
{
    // An empty record makes every rule below fall back.
    const auto app = storeApp.value_or(ZebAppStoreApp());
    name = app.trimmedName().value_or(reference.fallbackName);
    summary = storeSummary(app, summaryPolicy).value_or(reference.fallbackDescription);
    appStoreURL = app.appStoreURL().isEmpty() ? storePageURL(reference.appID) : app.appStoreURL();
    artworkURL = app.artworkURL();
    genre = storeGenre(app);
    formattedPrice = app.formattedPrice;
    isFree = app.isFree();
}

// A missing record ends at GET as a free app does, so storeApp is dereferenced only when it holds
// a record.
QString ZebAppPortfolioItem::priceLabel() const
{
    //: Portfolio row action label for free apps.
    return isFree || !storeApp ? tr("GET") : storeApp->priceText();
}

QList<ZebAppReference> selectedReferences(const ZebAppPortfolioConfiguration& configuration,
                                          const Presentation& presentation)
{
    return presentation.currentAppBehavior == Presentation::CurrentAppBehavior::include
        ? configuration.studioApps
        : configuration.studioAppsExcludingCurrentApp();
}

QList<ZebAppPortfolioItem> makeItems(const QList<ZebAppReference>& references, const ZebAppLookupResult& result,
                                     const Presentation& presentation)
{
    QList<ZebAppPortfolioItem> items;
    for (const auto& reference : references)
        items.emplaceBack(reference, result.app(reference.appID), presentation.summaryPolicy);
    if (presentation.ordering == Presentation::Ordering::alphabetical) {
        // Names that compare equal, such as "Tern" and "tern", keep the order of their references.
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& left, const auto& right) { return compareNames(left.name, right.name) < 0; });
    }
    return items;
}

} // namespace zeb
