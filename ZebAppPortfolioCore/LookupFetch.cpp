/*
 * Asks the store for the same app IDs once per entity and merges the answers into one list. The
 * requests run one after the other, and the first failure of transport, status or decoding ends
 * the fetch without partial results. errorOf judges a response before its body is parsed, and
 * merge lets the later answer win, so the order of entities decides which record is kept.
 */
#include "ZebAppPortfolioCore/LookupFetch.h"

#include <QUrlQuery>

#include <algorithm>

namespace zeb {
namespace {

using Apps = QList<ZebAppStoreApp>;
using Kind = ZebAppPortfolioError::Kind;

constexpr std::array entities{"software", "desktopSoftware"};
constexpr auto requestTimeout = std::chrono::seconds(30);
constexpr qint64 maximumAnswerSize = 2 * 1024 * 1024;
constexpr int httpOk = 200;

platform::HttpRequest httpRequest(QUrl url, const ZebAppLookupRequest& request, const QString& entity)
{
    // Base paths "/v1" and "/v1/" both become "/v1/lookup".
    url.setPath(url.path() + (url.path().endsWith('/') ? "lookup" : "/lookup"));
    url.setQuery(QUrlQuery{{"id", request.appIDs.join(',')}, {"country", request.countryCode}, {"entity", entity}});
    return {.url = url, .timeout = requestTimeout, .maximumResponseSize = maximumAnswerSize};
}

std::optional<ZebAppPortfolioError> errorOf(const platform::HttpResponse& response)
{
    using Failure = platform::HttpResponse::Failure;
    // Transport failures are sorted out first; the status counts only when there was none.
    switch (response.failure) {
    case Failure::invalidUrl: return {{Kind::invalidURL}};
    case Failure::tooLarge: return {{Kind::invalidResponse}};
    case Failure::cancelled: return {{Kind::requestCancelled}};
    case Failure::network:
    case Failure::timedOut: return {{Kind::networkError, response.failureText}};
    case Failure::none: break;
    }
    if (response.status != httpOk)
        return {{Kind::httpError, QString::number(response.status)}};
    return std::nullopt;
}

/// Within one answer the first record of an app counts; it replaces that of an earlier answer in its place.
void merge(Apps& merged, const Apps& answer, QStringList wantedIDs)
{
    for (const auto& app : answer) {
        // Taking the ID off this function's own copy skips unrequested apps and repeats alike:
        // with 5 and 7 wanted, records 5, 7, 5 give two.
        if (!wantedIDs.removeOne(app.appID()))
            continue;
        if (const auto earlier = std::ranges::find(merged, app.trackId, &ZebAppStoreApp::trackId);
            earlier != merged.end())
            *earlier = app;
        else
            merged.append(app);
    }
}

} // namespace

QCoro::Task<Outcome<Apps>> fetchApps(ZebAppStoreSession session, ZebAppLookupRequest request,
                                     std::stop_token cancellation)
{
    Apps merged;
    for (const char* entity : entities) {
        const auto question = httpRequest(session.lookupBaseURL, request, entity);
        const auto response = co_await session.client->send(question, cancellation);
        if (const auto error = errorOf(response))
            co_return *error;
        const auto answer = ZebAppStoreLookupResponse::fromJson(response.body);
        if (!answer)
            co_return ZebAppPortfolioError{Kind::decodingError};
        // Each answer is matched against the full list of IDs, so the second can replace records
        // of the first.
        merge(merged, answer->results, request.appIDs);
    }
    co_return merged;
}

} // namespace zeb
