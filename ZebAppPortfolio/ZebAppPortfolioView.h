// The portfolio's screen: the maker's apps with their store details, and a way to the developer's page.
#pragma once

#include "ZebAppPortfolio/ZebAppPortfolioItem.h"

#include <QWidget>

#include <functional>

namespace zeb {

/// It loads each time it is shown, and keeps its rows on screen meanwhile. The Refresh key and Retry ask the store
/// anew.
class ZebAppPortfolioView : public QWidget {
    Q_OBJECT

public:
    /// `onOpenApp` takes the place of opening an app's store page.
    explicit ZebAppPortfolioView(ZebAppPortfolioConfiguration configuration,
                                 ZebAppPortfolioPresentation presentation = ZebAppPortfolioPresentation::standard(),
                                 std::function<void(const ZebAppPortfolioItem&)> onOpenApp = {});
    ~ZebAppPortfolioView() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QCoro::Task<> load(std::stop_token cancellation);
    void refresh();
    ZebAppLookupRequest lookupRequest() const;

    void showLoading();
    void showItems(const QList<ZebAppPortfolioItem>& items, bool refreshFailed);
    void showRows(const QList<QWidget*>& rows, const QString& footer = {});
    QWidget* makeRow(const ZebAppPortfolioItem& item) const;
    QWidget* makeFailureBanner();
    static QWidget* makeEmptyState();
    QWidget* makeDeveloperSection() const;

    ZebAppPortfolioConfiguration m_configuration;
    ZebAppPortfolioPresentation m_presentation;
    ZebAppStoreLookupService m_service;
    std::function<void(const ZebAppPortfolioItem&)> m_onOpenApp;
    QWidget* m_appsSection = new QWidget;
    std::stop_source m_appearance;
};

} // namespace zeb
