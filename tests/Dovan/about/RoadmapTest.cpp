/*
 * Follows the roadmap from its configuration and document up to voting and the settings view. The
 * client tests speak HTTP to a local server whose answers come from the fixture's fields, so a
 * test changes a status or the document before making the request that should meet it.
 * loadedClient() returns once loading has ended, well or badly, and votes then go to the same
 * server, which keeps its own count.
 */
#include "Dovan/about/RoadmapSettingsView.h"

#include "Platform/resources/BuildInfo.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

using namespace dovan;
using Phase = RoadmapClient::Phase;

namespace {

constexpr auto roadmapID = "0123456789abcdef01234567";

TEST(RoadmapConfiguration, NeedsAWebServiceAndAWellFormedRoadmap)
{
    // Only the first build is complete. The path in the fifth is 24 characters long like the valid
    // ID, so checking the length alone would let it through; the last differs only by its capital
    // letters.
    const std::pair<QJsonObject, bool> builds[] = {
        {{{"roadmapBaseURL", "https://roadmap.example/api"}, {"roadmapID", roadmapID}}, true},
        {{{"roadmapBaseURL", "https://roadmap.example/api"}, {"roadmapID", ""}}, false},
        {{{"roadmapBaseURL", ""}, {"roadmapID", roadmapID}}, false},
        {{{"roadmapBaseURL", "file:///etc"}, {"roadmapID", roadmapID}}, false},
        {{{"roadmapBaseURL", "https://roadmap.example"}, {"roadmapID", "../../admin/0123456789ab"}}, false},
        {{{"roadmapBaseURL", "https://roadmap.example"}, {"roadmapID", "0123456789ABCDEF01234567"}}, false},
    };
    for (const auto& [entries, isConfigured] : builds)
        EXPECT_EQ(RoadmapConfiguration::from(platform::BuildInfo(entries)).has_value(), isConfigured)
            << QJsonDocument(entries).toJson().toStdString();

    // This base address ends in a slash, which must not turn into a double slash when the path is
    // added.
    const auto configuration = RoadmapConfiguration::from(
        platform::BuildInfo({{"roadmapBaseURL", "https://roadmap.example/api/"}, {"roadmapID", roadmapID}}));
    EXPECT_EQ(configuration->votesURL("dark-mode").toString(),
              QString("https://roadmap.example/api/roadmaps/%1/features/dark-mode/votes").arg(roadmapID));
}

TEST(RoadmapDocument, PutsFinishedFeaturesLastAndDropsWhatIsMalformed)
{
    // "done-early" comes first and has the most votes, yet moves to the end. The text "true" does
    // not count as finished, -5 votes become 0, and of two features with the same ID the first is
    // kept. An ID becomes part of the vote address, so "../votes" is dropped, as are blank and
    // missing titles.
    const auto features = readRoadmapDocument(R"({"features": [
        {"id": "done-early", "title": "Done early", "votes": 9, "isFinished": true},
        {"id": "widgets", "title": "Widgets", "description": "On the desktop", "votes": 4},
        {"id": "quoted", "title": "Quoted", "votes": 2, "isFinished": "true"},
        {"id": "../votes", "title": "Escapes its path"},
        {"id": "untitled", "title": "  "},
        {"title": "Anonymous"},
        {"id": "widgets", "title": "Widgets again"},
        {"id": "negative", "title": "Negative", "votes": -5, "isFinished": null},
        "not a feature"
    ]})");
    ASSERT_TRUE(features);
    QStringList order;
    // Each feature is folded into one string, such as "done-early*9" for a finished one with 9
    // votes.
    for (const auto& feature : *features)
        order.append(feature.id + (feature.isFinished ? "*" : "") + QString::number(feature.votes));
    EXPECT_EQ(order, (QStringList{"widgets4", "quoted2", "negative0", "done-early*9"}));

    // A document that cannot be read gives no value at all, so callers can tell it from a roadmap
    // without features.
    for (const QByteArray bad : {"", "<html>Sign in</html>", R"({"features": {}})", "[]"})
        EXPECT_FALSE(readRoadmapDocument(bad)) << bad.toStdString();
}

struct Roadmap : testing::Test {
    Roadmap()
    {
        server.respond = [this](const test::LocalHttpServer::Request& request) { return answer(request); };
    }

    // GET fetches the list, and any other method is a vote. A refusal returns before the count is
    // touched, so votes holds just what the server accepted.
    std::optional<test::LocalHttpServer::Response> answer(const test::LocalHttpServer::Request& request)
    {
        if (request.method == "GET")
            return test::LocalHttpServer::Response{.status = listStatus, .body = document};
        if (voteStatus != 200)
            return test::LocalHttpServer::Response{.status = voteStatus};
        votes += request.method == "POST" ? 1 : -1;
        return test::LocalHttpServer::Response{.body = QString(R"({"votes": %1})").arg(votes).toUtf8()};
    }

    RoadmapConfiguration configuration() const { return {server.url("/api"), roadmapID}; }

    std::unique_ptr<RoadmapClient> loadedClient()
    {
        // Clients share the fixture's preferences, which is how a second one knows what the first
        // one voted.
        auto client = std::make_unique<RoadmapClient>(configuration(), http, defaults);
        client->load();
        // This waits for the end of loading, not for success; the caller checks which phase was
        // reached.
        EXPECT_TRUE(test::eventually([&] { return client->phase() != Phase::loading; }));
        return client;
    }

    test::LocalHttpServer server;
    platform::HttpClient http;
    platform::PreferenceStore defaults;
    QByteArray document = R"({"features": [{"id": "widgets", "title": "Widgets", "votes": 41},
                                            {"id": "shipped", "title": "Shipped", "votes": 3, "isFinished": true}]})";
    int listStatus = 200;
    int voteStatus = 200;
    // Starts at the count given for "widgets" in the document, because a vote is answered with the
    // new total: the first POST gives 42. Change both together.
    int votes = 41;
};

TEST_F(Roadmap, VotesOnceAndRemembersTheVote)
{
    auto client = loadedClient();
    ASSERT_EQ(client->phase(), Phase::loaded);
    EXPECT_EQ(server.requests.value(0).url.path(), QString("/api/roadmaps/%1/features").arg(roadmapID));

    client->toggleVote("widgets");
    // No events have been processed since the toggle, so the 42 is the client's own and not yet
    // the server's.
    EXPECT_EQ(client->features()[0].votes, 42) << "the count moves before the answer";
    client->toggleVote("widgets");
    ASSERT_TRUE(test::eventually([&] { return !client->isVoting("widgets"); }));
    // One request for the list and one for the vote; the second toggle was ignored while the first
    // was under way.
    ASSERT_EQ(server.requests.size(), 2) << "a vote on its way takes no other";
    const auto& vote = server.requests[1];
    EXPECT_EQ(vote.method, "POST");
    EXPECT_EQ(vote.url.path(), QString("/api/roadmaps/%1/features/widgets/votes").arg(roadmapID));
    // The voter is a UUID, kept here to check that the vote is later withdrawn under the same one.
    const QString voter = QJsonDocument::fromJson(vote.body).object().value("voter").toString();
    EXPECT_FALSE(QUuid::fromString(voter).isNull());

    client->toggleVote("shipped");
    EXPECT_EQ(server.requests.size(), 2) << "finished features take no votes";

    // Another view of the roadmap, or the next launch, knows the vote and takes it back.
    auto later = loadedClient();
    EXPECT_TRUE(later->hasVoted("widgets"));
    later->toggleVote("widgets");
    ASSERT_TRUE(test::eventually([&] { return !later->isVoting("widgets"); }));
    EXPECT_EQ(server.requests.last().method, "DELETE");
    EXPECT_EQ(QJsonDocument::fromJson(server.requests.last().body).object().value("voter").toString(), voter);
    EXPECT_FALSE(later->hasVoted("widgets"));
    // The server had counted 42, so the DELETE is answered with 41. The list itself said 41 all
    // along, since the document does not follow the votes.
    EXPECT_EQ(later->features()[0].votes, 41);
}

TEST_F(Roadmap, ARefusedVoteIsTakenBack)
{
    auto client = loadedClient();
    voteStatus = 503;
    // The count goes from 41 to 42 at once, and back to 41 when the refusal arrives.
    client->toggleVote("widgets");
    ASSERT_TRUE(test::eventually([&] { return !client->isVoting("widgets"); }));
    EXPECT_FALSE(client->hasVoted("widgets"));
    EXPECT_EQ(client->features()[0].votes, 41);
}

TEST_F(Roadmap, ABadAnswerLeavesAnEmptyListThatLoadsAgain)
{
    // The last two answers arrive with status 200, so success has to be judged by the body as well
    // as by the status.
    for (const auto& [status, body] :
         {std::pair{500, QByteArray("{}")}, {200, "<html>Captive portal</html>"}, {200, R"({"features": "soon"})"}}) {
        listStatus = status;
        document = body;
        auto client = loadedClient();
        EXPECT_EQ(client->phase(), Phase::failed) << body.toStdString();
        EXPECT_TRUE(client->features().isEmpty());
    }

    listStatus = 200;
    // The title has to appear letter for letter, with its tags visible and not turned into bold
    // text.
    document = R"({"features": [{"id": "a", "title": "<b>Bold</b> & plain"}]})";
    RoadmapSettingsView view({.configuration = configuration(), .http = &http, .defaults = &defaults});
    view.show();
    ASSERT_TRUE(test::eventually([&] { return test::shownTexts(view).contains("<b>Bold</b> & plain"); }));
    EXPECT_TRUE(test::findButton(view, "Submit Idea"));
}

TEST(RoadmapView, IsUnavailableWithoutARoadmap)
{
    int doneCount = 0;
    RoadmapSettingsView view({.onDone = [&] { ++doneCount; }, .showsDoneButton = true, .configuration = {}});
    view.show();
    const QStringList texts = test::shownTexts(view);
    EXPECT_TRUE(texts.contains("Roadmap Unavailable"));
    EXPECT_TRUE(texts.contains("The roadmap is currently unavailable."));
    EXPECT_FALSE(texts.contains("How Roadmap Voting Works"));
    // The button and Escape both end in onDone, hence the count of 2.
    test::press(view, "Done");
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(doneCount, 2);
}

} // namespace
