// What a caller asks the store lookup for.
#pragma once

#include "ZebAppPortfolioCore/ZebAppPortfolioError.h"

#include <QJsonObject>
#include <QStringList>

#include <array>
#include <optional>

namespace zeb {

enum class ZebAppLookupOrdering {
    /// As in the request.
    caller,
    displayName,
    /// As the store delivered them.
    response
};

constexpr auto rawValues(ZebAppLookupOrdering)
{
    return std::array{"caller", "displayName", "response"};
}

struct ZebAppLookupRequest {
    QStringList appIDs;
    QString countryCode;
    ZebAppLookupOrdering ordering = ZebAppLookupOrdering::caller;

    /// With a lower-case country, and the IDs trimmed and rid of blanks and repeats; or `invalidCountryCode`.
    Outcome<ZebAppLookupRequest> normalized() const;

    static std::optional<ZebAppLookupRequest> fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    bool operator==(const ZebAppLookupRequest&) const = default;
};

} // namespace zeb
