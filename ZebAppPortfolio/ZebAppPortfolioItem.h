// One row's worth of the portfolio: a configured app with whatever the store knows of it.
#pragma once

#include "ZebAppPortfolio/ZebAppPortfolioConfiguration.h"
#include "ZebAppPortfolio/ZebAppPortfolioPresentation.h"

#include <QCoreApplication>

namespace zeb {

struct ZebAppPortfolioItem {
    ZebAppPortfolioItem(const ZebAppReference& reference, const std::optional<ZebAppStoreApp>& storeApp,
                        ZebAppPortfolioPresentation::SummaryPolicy summaryPolicy);

    ZebAppReference reference;
    std::optional<ZebAppStoreApp> storeApp;
    QString name;
    QString summary;
    QUrl appStoreURL;
    QUrl artworkURL;
    std::optional<QString> genre;
    std::optional<QString> formattedPrice;
    bool isFree = true;

    QString id() const { return reference.appID; }
    QString priceLabel() const;

    bool operator==(const ZebAppPortfolioItem&) const = default;

    Q_DECLARE_TR_FUNCTIONS(ZebAppPortfolioItem)
};

/// The apps to look up and to list.
QList<ZebAppReference> selectedReferences(const ZebAppPortfolioConfiguration& configuration,
                                          const ZebAppPortfolioPresentation& presentation);

/// One item for each reference, whether or not the result holds its record, in the presentation's order.
QList<ZebAppPortfolioItem> makeItems(const QList<ZebAppReference>& references, const ZebAppLookupResult& result,
                                     const ZebAppPortfolioPresentation& presentation);

} // namespace zeb
