// The app list's last row, which leads to the maker's page in the store.
#pragma once

#include "Quillox/catalog/apps/AppInfoListStyle.h"
#include "Quillox/catalog/model/AppInfoConfiguration.h"

namespace quillox {

class AppInfoDeveloperPageLink : public CardButton {
    Q_OBJECT

public:
    AppInfoDeveloperPageLink(const QUrl& destination, const AppInfoConfiguration& configuration,
                             AppInfoListStyle style);
};

} // namespace quillox
