#include "Platform/network/HttpClient.h"

#include "tests/support/LocalHttpServer.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Failure = platform::HttpResponse::Failure;
using Response = test::LocalHttpServer::Response;

namespace {

struct Http : testing::Test {
    test::LocalHttpServer server;
    platform::HttpClient client;
};

TEST_F(Http, AnErrorStatusIsAnAnswer)
{
    server.respond = [](const auto& request) { return Response{412, request.body, {{"ETag", "7"}}}; };
    const auto response = test::finish(client.send({.url = server.url(), .method = "PUT", .body = "record"}));
    EXPECT_EQ(response.failure, Failure::none);
    EXPECT_EQ(response.status, 412);
    EXPECT_EQ(response.body, "record");
    EXPECT_EQ(response.headers["etag"], "7");
}

TEST_F(Http, FailuresAreToldApart)
{
    EXPECT_EQ(test::finish(client.send({.url = QUrl("file:///etc/passwd")})).failure, Failure::invalidUrl);
    EXPECT_EQ(test::finish(client.send({.url = QUrl("http://127.0.0.1:1/")})).failure, Failure::network);

    server.respond = [](const auto&) { return Response{200, QByteArray(2000, 'x')}; };
    EXPECT_EQ(test::finish(client.send({.url = server.url(), .maximumResponseSize = 1000})).failure, Failure::tooLarge);

    server.respond = [](const auto&) { return std::nullopt; };
    EXPECT_EQ(test::finish(client.send({.url = server.url(), .timeout = 50ms})).failure, Failure::timedOut);
}

TEST_F(Http, CancellingOrDestroyingTheClientAbortsTheRequest)
{
    server.respond = [](const auto&) { return std::nullopt; };
    std::stop_source cancellation;
    auto shortLived = std::make_unique<platform::HttpClient>();
    auto cancelled = client.send({.url = server.url()}, cancellation.get_token());
    auto orphaned = shortLived->send({.url = server.url()});
    ASSERT_TRUE(test::eventually([&] { return server.requests.size() == 2; }));

    cancellation.request_stop();
    shortLived.reset();
    EXPECT_EQ(test::finish(std::move(cancelled)).failure, Failure::cancelled);
    EXPECT_EQ(test::finish(std::move(orphaned)).failure, Failure::cancelled);
    EXPECT_TRUE(test::eventually([&] { return server.openConnectionCount() == 0; }));
}

TEST_F(Http, CredentialsFollowNoRedirectToAnotherOrigin)
{
    const test::LocalHttpServer other;
    server.respond = [&](const auto&) { return Response{307, {}, {{"Location", other.url().toEncoded()}}}; };
    EXPECT_FALSE(test::finish(client.send({.url = server.url(), .headers = {{"Authorization", "x"}}})).isSuccess());
    EXPECT_TRUE(other.requests.isEmpty());
}

} // namespace
