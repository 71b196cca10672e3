/*
 * Turns a locale's region into the lower-case country code of a store, so that Germany gives "de".
 */
#include "Quillox/catalog/model/AppInfoMetadataMode.h"

#include "ZebAppPortfolioCore/StoreText.h"

namespace quillox {

AppInfoMetadataMode AppInfoMetadataMode::currentRegionAppStore(const QLocale& locale)
{
    const auto region = QLocale::territoryToCode(locale.territory()).toLower();
    return appStore(zeb::isCountryCode(region) ? region : "us");
}

} // namespace quillox
