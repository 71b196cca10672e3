/*
 * Runs the nearby service against phones that connect over TLS on loopback, and checks who is
 * paired, who is asked about and how commands are answered. A Phone frames and encodes what it
 * sends; the service puts questions to the FakePrompt, which the test answers, and the replies are
 * decoded into the phone's received list. Everything runs on the event loop, so a test waits with
 * eventually() for what must happen and uses settle() before claiming that something did not. A
 * phone has to be paired before its commands count.
 */
#include "Dovan/companion/nearby/CompanionConnectivityService.h"
#include "Dovan/companion/DovanCompanionSource.h"
#include "Dovan/engine/settings/SettingKeys.h"
#include "Dovan/protocol/CompanionEnvelope.h"
#include "Dovan/protocol/CompanionLinkPayloads.h"
#include "Platform/network/MessageFrames.h"
#include "tests/support/TestDeepUnlock.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QSslConfiguration>
#include <QSslSocket>

#include <gtest/gtest.h>

using namespace dovan;
using namespace test;

namespace {

/// Answers when the test says so, and counts the questions.
struct FakePrompt : CompanionPairingPrompt {
    QCoro::Task<bool> ask(CompanionPairingQuestion question) override
    {
        // The question is listed and its answer created without a suspension between them, so a
        // test that sees the list grow can finish the answer right away. A new question replaces
        // the old answer, so finish() always speaks to the latest.
        questions << question.deviceName;
        answer = platform::Completion<bool>();
        co_return co_await *answer;
    }
    // Withdrawing counts as a refusal, which lets the waiting coroutine end. Before the first
    // question there is nothing to do.
    void withdraw() override
    {
        if (answer)
            answer->finish(false);
    }

    QStringList questions;
    std::optional<platform::Completion<bool>> answer;
};

// Generates an identity once per name and keeps it, so two phones of the same name present the
// same key. That is how a test plays a returning device, and another name plays a stranger.
// References stay valid as the map grows.
const platform::TlsIdentity& identity(const QString& name)
{
    static std::map<QString, platform::TlsIdentity> identities;
    if (!identities.contains(name))
        identities.emplace(name, *platform::TlsIdentity::generate(name));
    return identities.at(name);
}

/// Chooses durations as the shell does, counting how often.
struct DurationExecutor : DovanActionExecuting {
    explicit DurationExecutor(platform::PreferenceStore& defaults)
        : defaults(defaults)
    {
    }
    bool dovanIsActive() const override { return false; }
    void dovanOpenSettings(const QString&) override {}
    void dovanSetActive(bool) override {}
    void dovanSelectInterval(qint64 index, std::optional<qint64>) override
    {
        ++selections;
        // Stored as well as counted, so a test can compare the final setting with the number of
        // times it was carried out.
        defaults.set(keys::activeInterval, index);
    }
    void dovanSetChargerActivateEnabled(bool) override {}
    void dovanSetChargerDeactivateEnabled(bool) override {}
    void dovanSetDeepAwakeEnabled(bool) override {}
    void dovanSetClosedLidEnabled(bool) override {}
    QString dovanStateDescription() const override { return {}; }
    QString dovanRemainingTimeDescription() const override { return {}; }

    platform::PreferenceStore& defaults;
    int selections = 0;
};

/// A companion over real TLS on loopback, holding the key of that name.
struct Phone {
    Phone(quint16 port, const QString& keyName)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(identity(keyName).certificate);
        configuration.setPrivateKey(identity(keyName).privateKey);
        // The service's certificate is requested but need not be valid, and the handler below lets
        // the handshake continue despite errors about it.
        configuration.setPeerVerifyMode(QSslSocket::QueryPeer);
        socket.setSslConfiguration(configuration);
        // The handlers capture this phone and are connected before the connection starts, so no
        // early signal is missed. A Phone must therefore stay where it was built, and is passed by
        // reference.
        QObject::connect(&socket, &QSslSocket::sslErrors, &socket, [this] { socket.ignoreSslErrors(); });
        QObject::connect(&socket, &QSslSocket::readyRead, &socket, [this] {
            // One read may hold several messages or part of one. The loop takes out the complete
            // frames, up to 65536 bytes in size, and leaves the rest in the buffer for the next
            // read.
            buffer += socket.readAll();
            for (auto frame = platform::takeMessageFrame(buffer, 1 << 16);
                 frame.kind == platform::MessageFrame::Kind::complete;
                 frame = platform::takeMessageFrame(buffer, 1 << 16))
                received << *CompanionRawEnvelope::decode(frame.message);
        });
        socket.connectToHostEncrypted("127.0.0.1", port);
        EXPECT_TRUE(eventually([this] { return socket.isEncrypted(); }));
    }

    // Claims an existing pairing unless told otherwise, even for a phone the service has never
    // met, so the claim alone must not be enough for approval.
    void pair(const QString& token, std::optional<bool> hasExistingPairing = true)
    {
        const CompanionPairingRequestPayload request{QUuid::createUuid(), "Ada's phone", "123456", token,
                                                     hasExistingPairing};
        send(request);
    }

    void send(const auto& payload)
    {
        socket.write(platform::framedMessage(*encodeCompanionMessage(payload, QDateTime::currentDateTimeUtc())));
    }

    QList<CompanionCommandResultPayload> results() const
    {
        QList<CompanionCommandResultPayload> results;
        for (const auto& envelope : received) {
            if (envelope.type == CompanionMessageType::commandResult)
                results << *envelope.decodePayload<CompanionCommandResultPayload>();
        }
        return results;
    }
    qsizetype count(CompanionMessageType type) const
    {
        return std::ranges::count_if(received, [type](const auto& envelope) { return envelope.type == type; });
    }

    // Finds the first pairing response and ignores later ones, so each pairing that is to be
    // judged needs a Phone of its own.
    std::optional<CompanionPairingResponsePayload> response()
    {
        for (const auto& envelope : received) {
            if (envelope.type == CompanionMessageType::pairingResponse)
                return *envelope.decodePayload<CompanionPairingResponsePayload>();
        }
        return std::nullopt;
    }

    QSslSocket socket;
    QByteArray buffer;
    QList<CompanionRawEnvelope> received;
};

struct NearbyLink : testing::Test {
    NearbyLink()
    {
        service.start();
        // The port is 0 until the service listens, and phones can connect only after that.
        EXPECT_TRUE(eventually([this] { return service.port() != 0; }));
    }

    // Pairs and answers the question if one comes. When the service decides by itself, allows goes
    // unused, which is why tests pass the opposite of the outcome they expect. Empty if neither a
    // question nor a response arrives.
    std::optional<CompanionPairingResponsePayload> pairAndAnswer(Phone& phone, const QString& token, bool allows)
    {
        const auto asked = prompt.questions.size();
        phone.pair(token);
        if (!eventually([&] { return prompt.questions.size() > asked || phone.response(); }))
            return std::nullopt;
        // Only a question that is new since this call is answered; an earlier answer may already
        // be finished.
        if (prompt.questions.size() > asked)
            prompt.answer->finish(allows);
        EXPECT_TRUE(eventually([&] { return phone.response().has_value(); }));
        return phone.response();
    }

    // The order matters: the services refer to the members above them, and the connectivity
    // service comes last so that it is destroyed first.
    TestEngine machine;
    TestDeepUnlock unlock{machine.clock, machine.defaults, machine.center};
    // The paths do not exist, so no sensor or backlight of the machine running the tests plays a
    // part.
    platform::ThermalMonitor thermal{"/nonexistent"};
    CompanionOutputControls outputs{{}, platform::Backlight("/nonexistent")};
    FakePrompt prompt;
    CompanionBridgeServices services{machine.clock,
                                     machine.defaults,
                                     machine.center,
                                     machine.power,
                                     unlock.session,
                                     unlock.keychain,
                                     thermal,
                                     unlock.pairings,
                                     unlock.service,
                                     outputs,
                                     prompt,
                                     {},
                                     {},
                                     QDir::tempPath()};
    DovanCompanionSource source{machine.engine};
    CompanionConnectivityService service{services, &source};
};

TEST_F(NearbyLink, AnsweringWithTheStoredTokenWithoutAskingIsOnlyForTheKeyThatWasApproved)
{
    Phone phone(service.port(), "phone");
    ASSERT_EQ(pairAndAnswer(phone, "secret", true)->approved, true);

    Phone again(service.port(), "phone");
    // False would refuse the phone if it were asked about. Approval with the question count still
    // at 1 shows that the same key and token were enough.
    const auto silent = pairAndAnswer(again, "secret", false);
    EXPECT_EQ(prompt.questions.size(), 1);
    EXPECT_TRUE(silent->approved);
    EXPECT_EQ(silent->trustToken, "secret");

    // The same token with a different key brings up the question again, and the refusal does not
    // give the token back.
    Phone impostor(service.port(), "impostor");
    const auto refused = pairAndAnswer(impostor, "secret", false);
    EXPECT_EQ(prompt.questions.size(), 2);
    EXPECT_FALSE(refused->approved);
    EXPECT_EQ(refused->reason, "Pairing denied on Mac");
    EXPECT_EQ(refused->trustToken, std::nullopt);
}

TEST_F(NearbyLink, AsksOneQuestionAtATimeAndNoneTwiceForOnePeer)
{
    Phone first(service.port(), "phone");
    Phone second(service.port(), "tablet");
    first.pair("one");
    ASSERT_TRUE(eventually([&] { return prompt.questions.size() == 1; }));
    // A repeat from a peer whose question is still open is dropped, while the tablet's request
    // waits its turn.
    first.pair("one");
    second.pair("two");
    settle();
    EXPECT_EQ(prompt.questions.size(), 1);

    prompt.answer->finish(true);
    EXPECT_TRUE(eventually([&] { return prompt.questions.size() == 2; }));
    EXPECT_TRUE(eventually([&] { return first.received.count() == 2; }));
    settle();
    EXPECT_EQ(first.received.count(), 2) << "one answer and a snapshot, and nothing for the second request";
    // By now the answer belongs to the tablet's question, since the phone's was finished above.
    prompt.answer->finish(false);
    EXPECT_TRUE(eventually([&] { return second.response().has_value(); }));
    EXPECT_FALSE(second.response()->approved);
}

TEST_F(NearbyLink, ALockedKeychainRefusesPairingWithoutAskingAndKeepsWhatItHolds)
{
    Phone phone(service.port(), "phone");
    ASSERT_EQ(pairAndAnswer(phone, "secret", true)->approved, true);
    // A copy taken before locking, compared at the end to show that the refused attempt neither
    // added nor erased an item.
    const auto stored = unlock.keychain.items;

    unlock.keychain.isLocked = true;
    Phone newcomer(service.port(), "newcomer");
    // Allowed if asked, so the refusal can come only from the locked keychain. The connection is
    // closed afterwards too.
    const auto refused = pairAndAnswer(newcomer, "other", true);
    EXPECT_EQ(prompt.questions.size(), 1);
    EXPECT_FALSE(refused->approved);
    EXPECT_EQ(refused->reason, "pairingStorageUnavailable");
    EXPECT_TRUE(eventually([&] { return newcomer.socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(unlock.keychain.items, stored);
}

TEST_F(NearbyLink, AFloodOfCommandsIsAnsweredInOrderWhileOnlyTheLastOfEachRunOfSettingsIsCarriedOut)
{
    Phone phone(service.port(), "phone");
    ASSERT_EQ(pairAndAnswer(phone, "secret", true)->approved, true);
    ASSERT_TRUE(eventually([&] { return phone.count(CompanionMessageType::statusSnapshot) > 0; }));
    // Cleared only after the snapshot that follows pairing has arrived, or it would be counted
    // with those of the flood.
    phone.received.clear();
    DurationExecutor executor(machine.defaults);
    machine.engine.actions.setExecutor(&executor);
    // The executor is local and the engine keeps a pointer to it. The guard takes it back before
    // the executor is destroyed, also when a failed ASSERT leaves the test early.
    const auto unset = qScopeGuard([&] { machine.engine.actions.setExecutor(nullptr); });

    // Durations, then an unlock that may not be merged with anything, then durations again: thousands at once.
    constexpr int count = 3000;
    QList<QUuid> sent;
    QByteArray flood;
    for (int index = 0; index < count; ++index) {
        CompanionCommandRequestPayload request{
            CompanionCommand::setDuration, QUuid::createUuid(), CompanionDurationSelection{index % 8, {}}, {}, {}, {}};
        // Command 1500 of 3000 is a lock, which splits the durations into two runs that must not
        // be merged across it.
        if (index == count / 2)
            request = {CompanionCommand::lockMac, QUuid::createUuid(), {}, {}, {}, {}};
        sent << request.requestId;
        flood += platform::framedMessage(*encodeCompanionMessage(request, QDateTime::currentDateTimeUtc()));
    }
    // Written in one go, so that commands pile up at the service and there is something to merge.
    phone.socket.write(flood);
    phone.send(CompanionStatusRequestPayload{});

    ASSERT_TRUE(eventually([&] { return phone.results().size() == count && phone.socket.bytesAvailable() == 0; }));
    const auto results = phone.results();
    QList<QUuid> answered;
    for (const auto& result : results)
        answered << result.requestId;
    // Merged commands are answered too, each under its own id and in the order sent.
    EXPECT_EQ(answered, sent);
    EXPECT_TRUE(std::ranges::all_of(results.first(count / 2), [](const auto& result) {
        return result.success && result.message == "Dovan duration updated";
    }));
    // The last index is 2999, and 2999 % 8 = 7, so the final duration has to win.
    EXPECT_EQ(machine.defaults.integer(keys::activeInterval), (count - 1) % 8);
    // Fewer than 300 selections for 2999 duration commands shows the merging. The bound is loose
    // because how many fall together depends on how the data arrives.
    EXPECT_LT(executor.selections, count / 10);
    EXPECT_LT(phone.count(CompanionMessageType::statusSnapshot), count / 10);
    // The closing status request is still honoured, but its snapshot may come after the last
    // result, hence the wait.
    EXPECT_TRUE(eventually([&] { return phone.received.constLast().type == CompanionMessageType::statusSnapshot; }));
    EXPECT_EQ(phone.socket.state(), QAbstractSocket::ConnectedState);
}

} // namespace
