// Why a store lookup failed.
#pragma once

#include <QString>

#include <variant>

namespace zeb {

struct ZebAppPortfolioError {
    enum class Kind {
        invalidCountryCode,
        httpError,
        networkError,
        invalidURL,
        invalidResponse,
        decodingError,
        requestCancelled
    };

    Kind kind;
    /// The caller's country code, the HTTP status or the network's message; empty for the other kinds.
    QString detail;

    /// In English, for logs: the views never show it.
    QString errorDescription() const;

    bool operator==(const ZebAppPortfolioError&) const = default;
};

/// A value, or the reason why there is none.
template<typename T>
using Outcome = std::variant<T, ZebAppPortfolioError>;

} // namespace zeb
