// The maker's apps, one card each, and a link to the maker's page.
#pragma once

#include "Quillox/catalog/apps/AppInfoListStyle.h"
#include "Quillox/catalog/model/AppInfoCatalogModel.h"
#include "Quillox/catalog/model/AppInfoConfiguration.h"

namespace quillox {

/// It asks the store while it is shown, with a spinner in place of the cards until the answer and its artwork are in.
/// In the style `formRows`, add it to a GroupedSection as an unpadded row.
class BrenvaleAppListView : public QWidget {
    Q_OBJECT

public:
    BrenvaleAppListView(AppInfoConfiguration configuration, AppInfoListStyle style,
                        std::unique_ptr<AppInfoCatalogModel> catalogModel = AppInfoCatalogModel::makeDefault());

    void setConfiguration(AppInfoConfiguration configuration);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QList<BrenvaleAppDescriptor> apps() const;
    AppInfoCatalogLookupInput input() const;
    void rebuild();
    QList<QWidget*> makeRows() const;

    AppInfoConfiguration m_configuration;
    AppInfoListStyle m_style;
    std::unique_ptr<AppInfoCatalogModel> m_catalogModel;
    bool m_showsCards = false;
};

class AppInfoLoadingIndicator : public QWidget {
    Q_OBJECT

public:
    explicit AppInfoLoadingIndicator(const QuilloxDesignTokens& tokens);
};

} // namespace quillox
