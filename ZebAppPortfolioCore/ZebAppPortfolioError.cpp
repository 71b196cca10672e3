/*
 * Puts a lookup failure into words, adding the detail for the kinds that carry one.
 */
#include "ZebAppPortfolioCore/ZebAppPortfolioError.h"

namespace zeb {

QString ZebAppPortfolioError::errorDescription() const
{
    switch (kind) {
    case Kind::invalidCountryCode: return "Invalid App Store country code: " + detail;
    case Kind::httpError: return "App Store request failed with code " + detail;
    case Kind::networkError: return "Network error: " + detail;
    case Kind::invalidURL: return "Invalid App Store URL";
    case Kind::invalidResponse: return "Invalid response from App Store";
    case Kind::decodingError: return "Failed to parse App Store data";
    case Kind::requestCancelled: return "Request was cancelled";
    }
    // A new Kind needs a case above: getting here is undefined behaviour in a release build.
    Q_UNREACHABLE();
}

} // namespace zeb
