/*
 * Runs the lookup service against a fake store and checks its requests, merged answers, cache,
 * failures and cancellation. A lookup that needs the network asks for software first and for
 * desktop software once that is answered, so a full lookup adds two requests to the store's list.
 * The fixture's manual clock sets the age of cache entries, which lets hours pass without waiting.
 */
#include "ZebAppPortfolioCore/ZebAppStoreLookupService.h"

#include "tests/support/FakeStore.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace zeb;
using Kind = ZebAppPortfolioError::Kind;
using Response = test::LocalHttpServer::Response;

namespace {

QJsonObject record(int id, const QString& name)
{
    return {{"trackId", id}, {"trackName", name}};
}

QStringList names(const ZebAppLookupResult& result)
{
    QStringList names;
    for (const auto& app : result.apps)
        names.append(app.displayName());
    return names;
}

// Sends real requests but lets a test shorten the timeout. While none is set, the request keeps
// its own.
struct ImpatientClient : platform::HttpClient {
    QCoro::Task<platform::HttpResponse> send(platform::HttpRequest request, std::stop_token cancellation) override
    {
        request.timeout = timeout.value_or(request.timeout);
        return HttpClient::send(request, cancellation);
    }

    std::optional<std::chrono::milliseconds> timeout;
};

struct StoreLookup : testing::Test {
    StoreLookup() { store.software = {record(1, "One"), record(2, "Two")}; }

    // A lookup that ends in an error makes std::get throw, so every use also checks that it
    // succeeded. The helper below does the reverse.
    ZebAppLookupResult result(const ZebAppLookupRequest& request)
    {
        return std::get<ZebAppLookupResult>(test::finish(service.lookup(request)));
    }

    ZebAppPortfolioError error(const ZebAppLookupRequest& request)
    {
        return std::get<ZebAppPortfolioError>(test::finish(service.lookup(request)));
    }

    const ZebAppLookupRequest both{{"1", "2"}, "us"};
    test::FakeStore store;
    test::ManualClock clock;
    std::shared_ptr<ImpatientClient> client = std::make_shared<ImpatientClient>();
    // Declared last because its initialiser uses the store, the client and the clock above.
    ZebAppStoreLookupService service{{store.url(), client}, ZebAppLookupCachePolicy::standard(), clock};
};

TEST_F(StoreLookup, MergesTwoAnswersAndOrdersThemAsAsked)
{
    store.software = {record(2, "mobile"), record(9, "unasked"), record(1, "b"), record(1, "repeated")};
    store.desktopSoftware = {record(3, "B"), record(2, "a")};
    // Identifiers are trimmed, and blank and repeated ones dropped, which leaves 3, 1, 4, 2. The
    // country becomes "us".
    ZebAppLookupRequest request{{" 3 ", "", "1", "3", "4", "2"}, " US\n"};

    const auto answer = result(request);
    // Within one answer the first record for an id wins, so 1 is "b". Between the answers the
    // desktop record wins, so 2 is "a". App 9 was not asked for and is dropped.
    EXPECT_EQ(names(answer), QStringList({"B", "b", "a"}));
    EXPECT_EQ(answer.missingAppIDs, QStringList{"4"});
    EXPECT_EQ(answer.countryCode, "us");
    request.ordering = ZebAppLookupOrdering::response;
    // App 2 keeps its place from the first answer although its name comes from the second.
    EXPECT_EQ(names(result(request)), QStringList({"a", "b", "B"}));
    request.ordering = ZebAppLookupOrdering::displayName;
    EXPECT_EQ(names(result(request)), QStringList({"a", "B", "b"}));

    // Three lookups needed one fetch, because the ordering is applied to the cached answer and is
    // not part of its key.
    ASSERT_EQ(store.requests.size(), 2);
    EXPECT_EQ(store.requests[0].url.toString(), "/lookup?id=3,1,4,2&country=us&entity=software");
    EXPECT_EQ(store.requests[1].url.toString(), "/lookup?id=3,1,4,2&country=us&entity=desktopSoftware");
}

TEST_F(StoreLookup, SendsNothingWithoutIDsAValidCountryOrAStore)
{
    EXPECT_EQ(result({{" "}, "us"}), (ZebAppLookupResult{.countryCode = "us"}));
    // The error carries the country as it was given, with the leading space of " usa" kept.
    for (const QString country : {" usa", "u1", "", "ü s"})
        EXPECT_EQ(error({{"1"}, country}), (ZebAppPortfolioError{Kind::invalidCountryCode, country}));
    service = {{QUrl(), client}, ZebAppLookupCachePolicy::standard()};
    // Without a store address every app counts as missing, which is a result and not an error.
    EXPECT_EQ(result(both).missingAppIDs, both.appIDs);
    EXPECT_TRUE(store.requests.isEmpty());
}

TEST_F(StoreLookup, AnEntryIsFreshForLessThanItsTimeToLive)
{
    EXPECT_EQ(result(both).source, ZebAppLookupSource::network);
    clock.advance(1h - 1ms);
    // The key ignores the order of the ids and the case of the country, so this finds the entry
    // stored for both.
    EXPECT_EQ(result({{"2", "1"}, "US"}).source, ZebAppLookupSource::freshCache);
    EXPECT_EQ(result({{"1", "2"}, "de"}).source, ZebAppLookupSource::network);
    clock.advance(1ms);
    // The entry is now exactly one hour old, which is no longer fresh. The new answer replaces it.
    EXPECT_EQ(result(both).source, ZebAppLookupSource::network);
    // With the clock set back, the entry seems to come from the future and is not taken as fresh
    // either.
    clock.setNow(clock.now().addSecs(-1));
    EXPECT_EQ(result(both).source, ZebAppLookupSource::network);
}

TEST_F(StoreLookup, EveryFailureIsReportedUnlessAnOldEntryCanAnswer)
{
    result(both);
    clock.advance(48h);
    // Status 204 fails although it is in the success range. The fourth body is valid JSON padded
    // with spaces, so only its size is at fault. The last entry gets no answer and runs into the
    // 50 ms timeout.
    const QList<std::pair<std::optional<Response>, QString>> failures{
        {Response{503}, "App Store request failed with code 503"},
        {Response{204}, "App Store request failed with code 204"},
        {Response{200, R"({"results": [)"}, "Failed to parse App Store data"},
        {Response{200, R"({"results": []})" + QByteArray(3'000'000, ' ')}, "Invalid response from App Store"},
        {std::nullopt, "Network error: The request timed out."},
    };
    for (const auto& [response, description] : failures) {
        store.fail(response);
        client->timeout = response ? std::nullopt : std::optional(50ms);
        // An entry for 1 and 2 does not serve a request for 1 alone, so here the failure comes
        // through.
        EXPECT_EQ(error({{"1"}, "us"}).errorDescription(), description);
        const auto stale = result(both);
        EXPECT_EQ(stale.source, ZebAppLookupSource::staleCache);
        EXPECT_EQ(names(stale), QStringList({"One", "Two"}));
    }
}

TEST_F(StoreLookup, AFailedSecondRequestDiscardsTheFirstAnswer)
{
    // The old handler is copied into the capture before the new one is assigned. Looking it up
    // later would make the handler call itself.
    store.respond = [this, working = store.respond](const auto& request) {
        return store.requests.size() == 1 ? working(request) : Response{500};
    };
    EXPECT_EQ(error(both).kind, Kind::httpError);
}

TEST_F(StoreLookup, ThePolicyDecidesWhatIsKept)
{
    for (const bool allowsStaleData : {true, false}) {
        // A lifetime of NaN means that no entry counts as fresh, though entries are still kept for
        // use as stale data.
        service = {{store.url(), client}, {ZebAppLookupCachePolicy::Seconds(NAN), allowsStaleData}, clock};
        // The round before left the store failing.
        store.recover();
        result(both);
        EXPECT_EQ(result(both).source, ZebAppLookupSource::network);
        store.fail(Response{500});
        EXPECT_EQ(std::holds_alternative<ZebAppLookupResult>(test::finish(service.lookup(both))), allowsStaleData);
    }
}

TEST_F(StoreLookup, CancellingAbortsTheRequestAndNeverGivesStaleData)
{
    result(both);
    clock.advance(2h);
    store.fail(std::nullopt);
    std::stop_source cancellation;
    auto lookup = service.lookup(both, cancellation.get_token());
    // Two requests filled the cache and the third is the pending one. The cached entry is past its
    // hour but could still have answered a plain failure.
    ASSERT_TRUE(test::eventually([&] { return store.requests.size() == 3; }));

    cancellation.request_stop();
    EXPECT_EQ(std::get<ZebAppPortfolioError>(test::finish(std::move(lookup))).kind, Kind::requestCancelled);
    EXPECT_TRUE(test::eventually([&] { return store.openConnectionCount() == 0; }));
    // The request for desktop software must not follow after the cancellation.
    EXPECT_EQ(store.requests.size(), 3);
}

TEST_F(StoreLookup, AFetchBegunBeforeAnInvalidationStoresNothing)
{
    const std::function<void()> resets[]{[&] {
                                             // Spelled differently on purpose: it has to reach the
                                             // same entry as the lookup for both.
                                             service.invalidate({{"2", "1 "}, "US"});
                                         },
                                         [&] { service.clearCache(); }};
    for (const auto& reset : resets) {
        // Empties the cache first, so that the lookup really goes to the network. The second reset
        // then hits while that fetch is under way.
        reset();
        auto overtaken = service.lookup(both);
        reset();
        EXPECT_EQ(std::get<ZebAppLookupResult>(test::finish(std::move(overtaken))).source, ZebAppLookupSource::network);
        // Going to the network again shows that the overtaken fetch stored nothing. This one does
        // store, so the next lookup is fresh.
        EXPECT_EQ(result(both).source, ZebAppLookupSource::network);
        EXPECT_EQ(result(both).source, ZebAppLookupSource::freshCache);
    }
}

TEST_F(StoreLookup, ALookupOutlivesItsService)
{
    auto shortLived = std::make_unique<ZebAppStoreLookupService>(ZebAppStoreSession{store.url()},
                                                                 ZebAppLookupCachePolicy::standard());
    auto lookup = shortLived->lookup(both);
    // The pending lookup still has its second request to send, so it must not depend on the
    // destroyed service.
    shortLived.reset();
    EXPECT_EQ(std::get<ZebAppLookupResult>(test::finish(std::move(lookup))).apps.size(), 2);
}

} // namespace
