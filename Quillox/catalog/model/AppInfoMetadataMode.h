// Whether an app list shows the catalog's own texts, or those of a country's store.
#pragma once

#include <QLocale>

#include <optional>

namespace quillox {

struct AppInfoMetadataMode {
    /// Nothing for `bundled`.
    std::optional<QString> countryCode;

    static AppInfoMetadataMode bundled() { return {}; }
    static AppInfoMetadataMode appStore(const QString& countryCode) { return {countryCode}; }
    /// The store of the locale's region, or that of the United States when the region is not a country.
    static AppInfoMetadataMode currentRegionAppStore(const QLocale& locale = {});

    bool operator==(const AppInfoMetadataMode&) const = default;
};

} // namespace quillox
