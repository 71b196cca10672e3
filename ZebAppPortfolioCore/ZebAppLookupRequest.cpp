/*
 * Cleans a lookup request and moves it to and from JSON. Reading checks the JSON types and the
 * ordering's raw value but not the country or the IDs, so a request read from JSON still has to
 * pass through normalized().
 */
#include "ZebAppPortfolioCore/ZebAppLookupRequest.h"

#include "Platform/text/RawValue.h"
#include "ZebAppPortfolioCore/StoreText.h"

#include <QJsonArray>

namespace zeb {

Outcome<ZebAppLookupRequest> ZebAppLookupRequest::normalized() const
{
    ZebAppLookupRequest clean{{}, countryCode.trimmed().toLower(), ordering};
    // The error carries the country as the caller wrote it, not the lower-case form.
    if (!isCountryCode(clean.countryCode))
        return ZebAppPortfolioError{ZebAppPortfolioError::Kind::invalidCountryCode, countryCode};

    for (const auto& appID : appIDs) {
        if (const auto trimmed = nonBlank(appID))
            clean.appIDs.append(*trimmed);
    }
    // Repeats go only after trimming, so " 12" and "12" count as one ID, and the first keeps its
    // place.
    clean.appIDs.removeDuplicates();
    return clean;
}

std::optional<ZebAppLookupRequest> ZebAppLookupRequest::fromJson(const QJsonObject& json)
{
    const auto appIDs = textList(json["appIDs"]);
    const auto ordering = platform::fromRawValue<ZebAppLookupOrdering>(json["ordering"].toString());
    if (!appIDs || !json["countryCode"].isString() || !ordering)
        return std::nullopt;
    return ZebAppLookupRequest{*appIDs, json["countryCode"].toString(), *ordering};
}

QJsonObject ZebAppLookupRequest::toJson() const
{
    return {{"appIDs", QJsonArray::fromStringList(appIDs)},
            {"countryCode", countryCode},
            {"ordering", platform::rawValue(ordering)}};
}

} // namespace zeb
