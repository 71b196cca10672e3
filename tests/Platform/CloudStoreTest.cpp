#include "Platform/cloud/WebDavDatabase.h"
#include "Platform/files/Files.h"

#include "tests/support/Desktop.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MemorySecretStore.h"
#include "tests/support/Waiting.h"
#include "tests/support/WebDav.h"

#include <QSignalSpy>
#include <QSslConfiguration>
#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;
using namespace test;
using Code = CloudError::Code;

namespace {

template<typename T>
std::optional<CloudError> errorOf(QCoro::Task<T> task)
{
    try {
        finish(std::move(task));
        return std::nullopt;
    } catch (const CloudError& error) {
        return error;
    }
}

template<typename T>
std::optional<Code> codeOf(QCoro::Task<T> task)
{
    const auto error = errorOf(std::move(task));
    return error ? std::optional(error->code) : std::nullopt;
}

CloudRecord withText(CloudRecord record, const QString& text)
{
    record.fields["text"] = text;
    return record;
}

class CloudStoreOnDesktop : public testing::Test {
protected:
    CloudStoreOnDesktop() { startServices({"webdav"}); }

    std::optional<Code> signInError(const QString& server, const QString& password)
    {
        WebDavRecordStore other({QUrl(server), account.user, password, account.key}, "box", http, Clock::system());
        return codeOf(other.ensureFolder());
    }

    HttpClient http;
    const CloudAccount account = webDavAccount();
    WebDavRecordStore store{account, "box", http, Clock::system()};
};

} // namespace

TEST_F(CloudStoreOnDesktop, SavesOnlyOverTheVersionThatWasRead)
{
    EXPECT_EQ(codeOf(store.fetch("note")), Code::unknownItem);
    const auto first = finish(store.save(withText({"note"}, "first")));
    EXPECT_EQ(codeOf(store.save(withText({"note"}, "also new"))), Code::serverRecordChanged);

    // Straight after a write, while the server's tag is still weak.
    const auto second = finish(store.save(withText(first, "second")));
    EXPECT_EQ(codeOf(store.save(withText(first, "stale"))), Code::serverRecordChanged);

    CloudRecord settled;
    ASSERT_TRUE(eventually([&] { return !(settled = finish(store.fetch("note"))).changeTag->strongETag.isEmpty(); }));
    EXPECT_EQ(settled.fields["text"].toString(), "second");
    finish(store.save(withText(second, "third")));
    EXPECT_EQ(codeOf(store.save(withText(settled, "stale"))), Code::serverRecordChanged);
    EXPECT_EQ(finish(store.fetch("note")).fields["text"].toString(), "third");
}

TEST_F(CloudStoreOnDesktop, WhatTheServerTampersWithOpensEmptyAndCanBeReplaced)
{
    finish(store.save(withText({"note"}, "private words")));
    finish(store.save(withText({"other"}, "private words")));
    const QByteArray sealed = readFile(webDavPath("dav/box/note"));
    EXPECT_FALSE(sealed.contains("private") || sealed.contains("text"));

    WebDavRecordStore underAnotherKey(webDavAccount(), "box", http, Clock::system());
    EXPECT_TRUE(finish(underAnotherKey.fetch("note")).fields.isEmpty());

    QByteArray edited = sealed;
    edited[20] = char(edited[20] ^ 1);
    for (const auto& bytes : {edited, readFile(webDavPath("dav/box/other")), QByteArray(), QByteArray(1 << 20, 'x')}) {
        SCOPED_TRACE(bytes.size());
        ASSERT_TRUE(writeFileAtomically(webDavPath("dav/box/note"), bytes));
        const auto damaged = finish(store.fetch("note"));
        EXPECT_TRUE(damaged.fields.isEmpty());
        finish(store.save(withText(damaged, "mended")));
        EXPECT_EQ(finish(store.fetch("note")).fields["text"].toString(), "mended");
    }
}

TEST_F(CloudStoreOnDesktop, NeedsTheRightPasswordAWebDavFolderAndATrustedCertificate)
{
    EXPECT_EQ(signInError("http://127.0.0.1:8080/dav/", "wrong"), Code::notAuthenticated);
    EXPECT_EQ(signInError("http://127.0.0.1:8080/dav/missing", account.password), Code::badContainer);
    EXPECT_EQ(signInError("http://127.0.0.1:8080/", account.password), Code::badContainer);
    EXPECT_EQ(signInError("https://localhost:8443/dav/", account.password), Code::networkFailure);

    auto trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificates(webDavPath("certificate.pem"));
    QSslConfiguration::setDefaultConfiguration(trusting);
    HttpClient fresh;
    WebDavRecordStore secure({QUrl("https://localhost:8443/dav/"), account.user, account.password, account.key}, "box",
                             fresh, Clock::system());
    EXPECT_EQ(codeOf(secure.ensureFolder()), std::nullopt);
    EXPECT_EQ(codeOf(secure.ensureFolder()), std::nullopt);
}

TEST(CloudStore, TellsRefusalsApartAndFollowsNoRedirect)
{
    LocalHttpServer server;
    HttpClient http;
    ManualClock clock;
    WebDavRecordStore store({server.url(), "ada", "password", CloudAccount::makeKey()}, "box", http, clock);
    const struct {
        LocalHttpServer::Response response;
        Code code;
        Duration retryAfter{};
    } cases[] = {
        {{403}, Code::permissionFailure},
        {{429, {}, {{"Retry-After", "300"}}}, Code::requestRateLimited, 300s},
        {{503, {}, {{"Retry-After", "Thu, 01 Jan 2026 13:02:00 GMT"}}}, Code::serviceUnavailable, 120s},
        {{503, {}, {{"Retry-After", "soon"}}}, Code::serviceUnavailable},
        {{507}, Code::quotaExceeded},
        {{302, {}, {{"Location", "/elsewhere"}}}, Code::other},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.response.status);
        server.respond = [&](const auto&) { return each.response; };
        const auto error = errorOf(store.save({"note"}));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, each.code);
        EXPECT_EQ(error->retryAfter, each.retryAfter);
    }
    EXPECT_EQ(server.requests.size(), std::ssize(cases));
}

TEST(CloudStore, NeverSavesOnATagThatStaysWeak)
{
    LocalHttpServer server;
    server.respond = [](const auto&) { return LocalHttpServer::Response{200, "bytes", {{"ETag", "W/\"1\""}}}; };
    HttpClient http;
    ManualClock clock;
    WebDavRecordStore store({server.url(), "ada", "password", CloudAccount::makeKey()}, "box", http, clock);

    auto saving = store.save(finish(store.fetch("note")));
    ASSERT_TRUE(eventually([&] { return clock.advance(1s), saving.isReady(); }));

    EXPECT_EQ(codeOf(std::move(saving)), Code::other);
    for (const auto& request : server.requests)
        EXPECT_EQ(request.method, "GET");
}

TEST(CloudStore, AcceptsPlainHttpOnlyToThisMachine)
{
    for (const char* good : {"https://cloud.example/dav", "http://localhost:1/", "http://127.0.0.1", "http://[::1]/"})
        EXPECT_TRUE(CloudAccount::isAcceptableServer(QUrl(good))) << good;
    for (const char* bad : {"http://cloud.example/", "http://127.0.0.1.example/", "http://192.168.1.2/", "file:///tmp",
                            "https://ada:secret@cloud.example/", "https://cloud.example/?a", "cloud.example"})
        EXPECT_FALSE(CloudAccount::isAcceptableServer(QUrl(bad))) << bad;
}

TEST(CloudStore, FollowsTheAccountButNotTheKeychainsLock)
{
    MemorySecretStore keychain;
    HttpClient http;
    WebDavDatabase database("box", keychain, http, Clock::system());
    QSignalSpy changes(&database, &CloudDatabase::accountChanged);
    EXPECT_EQ(finish(database.accountStatus()), CloudAccountStatus::noAccount);
    EXPECT_EQ(codeOf(database.fetch("note")), Code::notAuthenticated);

    finish(saveCloudAccount(keychain, webDavAccount()));
    EXPECT_TRUE(eventually([&] { return changes.size() == 1; }));
    const QString firstName = finish(database.currentUserRecordName());

    keychain.isLocked = true;
    EXPECT_EQ(finish(database.accountStatus()), CloudAccountStatus::available);
    keychain.isLocked = false;

    finish(saveCloudAccount(keychain, webDavAccount()));
    EXPECT_NE(finish(database.currentUserRecordName()), firstName);
    finish(removeCloudAccount(keychain));
    EXPECT_EQ(finish(database.currentUserRecordName()), "");
    EXPECT_EQ(changes.size(), 3);
}
