// One app of the portfolio as a row that opens its store page, and the skeleton that stands in while it loads.
#pragma once

#include "Quillox/foundation/controls/CardButton.h"
#include "Quillox/foundation/controls/IconView.h"
#include "ZebAppPortfolio/ZebAppPortfolioItem.h"

namespace zeb {

class ZebAppPortfolioRowView : public quillox::CardButton {
    Q_OBJECT

public:
    /// `onOpen` takes the place of opening the store page. The icon is fetched through the session.
    ZebAppPortfolioRowView(const ZebAppPortfolioItem& item, bool showsPrice, bool showsGenre,
                           std::function<void()> onOpen = {},
                           const ZebAppStoreSession& session = ZebAppStoreSession::shared());
    ~ZebAppPortfolioRowView() override;

private:
    QWidget* makeIcon();
    QCoro::Task<> loadArtwork(ZebAppStoreSession session, QUrl url, std::stop_token cancellation);

    quillox::IconView* m_artwork = nullptr;
    QWidget* m_placeholder = nullptr;
    std::stop_source m_lifetime;
};

class ZebAppPortfolioRowLoadingView : public QWidget {
    Q_OBJECT

public:
    explicit ZebAppPortfolioRowLoadingView(const quillox::Color& placeholderColor);
};

} // namespace zeb
