#include "Dovan/unlock/DeepUnlockService.h"

#include "Dovan/protocol/CompanionDeviceID.h"
#include "Dovan/unlock/DeepUnlockKeys.h"
#include "tests/support/TestDeepUnlock.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace dovan;
using namespace std::chrono_literals;
using namespace test;
using Failure = DeepUnlockService::Failure;
using Outcome = DeepUnlockOutcome;
using Request = CompanionCommandRequestPayload;

namespace {

struct Machine {
    Machine()
    {
        defaults.set(keys::companionSetupEnabled, true);
        center.observe(DeepUnlockService::didChangeNotification, &center, [this](const auto&) { ++changeCount; });
    }

    void pair(const QString& token) { finish(unlock.pairings.trust({token.toUtf8()}, token, true)); }
    auto beginSetUp(const QString& password = loginPassword)
    {
        return service.enable(platform::SecretBytes::fromText(password));
    }
    auto setUp(const QString& password = loginPassword) { return finish(beginSetUp(password)); }
    std::optional<QUuid> challenge() { return service.status(deviceID).challenge; }

    /// Set up for the companion "phone" and the account "ada", locked, and ready for an attempt.
    void prepare()
    {
        pair("phone");
        unlock.cloud.accountName = "ada";
        ASSERT_EQ(setUp(), std::nullopt);
        unlock.session.setLockState(true);
        clock.advance(3s);
    }

    Request nearbyRequest(const QString& token = "phone")
    {
        const auto id = QUuid::createUuid();
        return {
            CompanionCommand::deepUnlock, id, {}, DeepUnlockProof::nearby(deviceID, challenge().value(), id, token)};
    }

    Request cloudRequest()
    {
        const auto id = QUuid::createUuid();
        return {CompanionCommand::deepUnlock, id, {}, DeepUnlockProof::iCloud(deviceID, challenge().value(), id)};
    }

    QCoro::Task<Outcome> begin(const Request& request, const std::optional<QString>& account = {})
    {
        return service.handleUnlockCommand(request, account, [this] { return isWanted; });
    }

    Outcome complete(QCoro::Task<Outcome> run)
    {
        settle();
        for (int step = 0; step < 100 && !run.isReady(); ++step)
            clock.advance(100ms);
        return finish(std::move(run));
    }

    Outcome send(const Request& request, const std::optional<QString>& account = {})
    {
        return complete(begin(request, account));
    }

    ManualClock clock;
    platform::PreferenceStore defaults;
    platform::NotificationCenter center;
    TestDeepUnlock unlock{clock, defaults, center};
    DeepUnlockService& service = unlock.service;
    const QString deviceID = companionCloudDeviceID(defaults);
    bool isWanted = true;
    int changeCount = 0;
};

class DeepUnlock : public testing::Test, protected Machine {};

} // namespace

TEST_F(DeepUnlock, SetUpNeedsSomeoneToApproveAndATypablePasswordThatTheSystemAccepts)
{
    EXPECT_EQ(setUp(), Failure::noApprover);
    // Without a keyring the pairings are unknown, which is not the same as none.
    unlock.keychain.isLocked = true;
    EXPECT_EQ(setUp(), Failure::keyringUnavailable);
    unlock.keychain.isLocked = false;
    pair("phone");
    for (const QString& untypable : {QString(), QString("a\tb"), QString("a\u200db"), QString(255, 'a') + "😀"})
        EXPECT_EQ(setUp(untypable), Failure::invalidPassword);
    EXPECT_EQ(unlock.checker.checkCount, 0);
    EXPECT_EQ(setUp(QString(256, 'a')), Failure::invalidPassword);
    EXPECT_EQ(unlock.checker.checkCount, 1);

    unlock.keychain.isReadOnly = true;
    EXPECT_EQ(setUp(), Failure::keyringUnavailable);
    EXPECT_FALSE(service.isEnabled());

    unlock.keychain.isReadOnly = false;
    EXPECT_EQ(setUp(), std::nullopt);
    EXPECT_TRUE(service.isEnabled());
    EXPECT_EQ(unlock.keychain.items["com.pellworth.Dovan.deepUnlock.v1/" + platform::currentUserName()],
              loginPassword.toUtf8());
}

TEST_F(DeepUnlock, AnUpdateWithoutAnAccountKeepsTheOneApprovedBefore)
{
    unlock.cloud.accountName = "ada";
    EXPECT_EQ(setUp(), std::nullopt);
    unlock.cloud.accountName.clear();
    pair("phone");
    EXPECT_EQ(setUp(), std::nullopt);

    EXPECT_EQ(defaults.text(keys::deepUnlockApprovedICloudAccount), "ada");
    EXPECT_EQ(service.status(deviceID).iCloudUnlockEnabled, true);
}

TEST_F(DeepUnlock, AnOvertakenSetUpLeavesNothingBehind)
{
    unlock.cloud.accountName = "ada";
    unlock.checker.pause.emplace();
    auto duringCheck = beginSetUp();
    ASSERT_TRUE(eventually([&] { return unlock.checker.checkCount == 1; }));
    unlock.session.setLockState(true);
    unlock.checker.pause->finish(true);
    EXPECT_EQ(finish(std::move(duringCheck)), Failure::overtaken);
    EXPECT_TRUE(unlock.keychain.items.isEmpty());

    unlock.checker.pause.reset();
    QObject::connect(
        &unlock.keychain, &platform::SecretStore::changed, &service, [this] { service.disable(); },
        Qt::SingleShotConnection);
    EXPECT_EQ(setUp(), Failure::overtaken);
    EXPECT_TRUE(unlock.keychain.items.isEmpty());
    EXPECT_FALSE(service.isEnabled());
}

TEST_F(DeepUnlock, TurnsOffAtOnceEvenWhenThePasswordCannotBeRemoved)
{
    prepare();
    unlock.keychain.isReadOnly = true;
    auto turningOff = service.disable();
    EXPECT_EQ(service.status(deviceID), (DeepUnlockStatus{deviceID, false, true, true, {}, {}, false, true}));
    EXPECT_FALSE(defaults.isStored(keys::deepUnlockAllowedPairingKeys));
    EXPECT_FALSE(defaults.isStored(keys::deepUnlockApprovedICloudAccount));
    EXPECT_EQ(finish(std::move(turningOff)), Failure::keyringUnavailable);

    unlock.keychain.isReadOnly = false;
    EXPECT_EQ(finish(service.disable()), std::nullopt);
    EXPECT_FALSE(unlock.keychain.items.values().contains(loginPassword.toUtf8()));
}

TEST_F(DeepUnlock, AChallengeLastsAMinuteByWhicheverClockIsFaster)
{
    prepare();
    const auto first = service.status(deviceID);
    EXPECT_EQ(first.expiresAt, clock.now().addSecs(60));
    clock.advance(59s);
    EXPECT_EQ(service.status(deviceID), first);

    clock.setNow(clock.now().addSecs(-3600));
    changeCount = 0;
    clock.advance(1s);
    EXPECT_EQ(changeCount, 1);
    const auto second = challenge();
    EXPECT_NE(second, first.challenge);

    clock.suspendFor(60s);
    EXPECT_NE(challenge(), second);
}

TEST_F(DeepUnlock, ChallengesAreHeldBackAfterALockAndAfterAnAttemptWhateverIsReset)
{
    prepare();
    ASSERT_EQ(send(nearbyRequest()), Outcome::confirmed);
    EXPECT_EQ(unlock.locker.typed, loginPassword + '\r');
    EXPECT_EQ(unlock.session.activityDeclarations, 1);

    finish(service.disable());
    setUp();
    unlock.session.setLockState(true);
    clock.advance(27s);
    EXPECT_EQ(challenge(), std::nullopt);
    changeCount = 0;
    clock.advance(3s);
    EXPECT_EQ(changeCount, 1);
    EXPECT_NE(challenge(), std::nullopt);

    emit unlock.power.didWake();
    clock.advance(2999ms);
    EXPECT_EQ(challenge(), std::nullopt);
    clock.advance(1ms);
    EXPECT_NE(challenge(), std::nullopt);

    unlock.session.setLockState(false);
    EXPECT_EQ(challenge(), std::nullopt);
    EXPECT_EQ(clock.pendingTimerCount(), 0);
}

TEST(DeepUnlockRefusal, TypesNoKey)
{
    const struct {
        const char* name;
        std::function<void(Machine&, Request&)> spoil;
        Outcome outcome = Outcome::notReady;
    } cases[] = {
        {"no proof", [](auto&, auto& request) { request.unlockProof.reset(); }, Outcome::notAuthorized},
        {"stray parameter", [](auto&, auto& request) { request.outputVolumeLevel = 1; }, Outcome::notAuthorized},
        {"altered", [](auto&, auto& request) { request.unlockProof->authenticationCode[0] ^= 1; }},
        {"other request", [](auto&, auto& request) { request.requestId = QUuid::createUuid(); }},
        {"other computer", [](auto& m, auto&) { m.defaults.remove(companionDeviceIDKey); }},
        {"unpaired", [](auto& m, auto& request) { request = m.nearbyRequest("stranger"); }},
        {"cloud proof sent nearby", [](auto& m, auto& request) { request = m.cloudRequest(); }},
        {"paired later", [](auto& m, auto& request) { m.pair("watch"), request = m.nearbyRequest("watch"); },
         Outcome::approvalRequired},
        {"paired later and expired",
         [](auto& m, auto& request) { m.pair("watch"), request = m.nearbyRequest("watch"), m.clock.advance(60s); }},
        {"expired by calendar", [](auto& m, auto&) { m.clock.suspendFor(60s); }},
        {"expired by uptime", [](auto& m, auto&) { m.clock.setNow(m.clock.now().addDays(-1)), m.clock.advance(60s); }},
        {"slept", [](auto& m, auto&) { emit m.unlock.power.willSleep(); }},
        {"account changed", [](auto& m, auto&) { emit m.unlock.cloud.accountChanged(); }},
        {"paired anew", [](auto& m, auto&) { m.unlock.pairings.forgetAll(), m.pair("phone"); }},
        {"companions off", [](auto& m, auto&) { m.defaults.set(keys::companionSetupEnabled, false); }},
        {"off the console", [](auto& m, auto&) { m.unlock.session.leaveConsole(); }},
        {"no permission", [](auto& m, auto&) { m.unlock.input.isGranted = false; }},
        {"no longer wanted", [](auto& m, auto&) { m.isWanted = false; }},
        {"no locker", [](auto& m, auto&) { m.unlock.locker.hasGrab = false; }, Outcome::unconfirmed},
        {"password gone",
         [](auto& m, auto&) {
             m.unlock.keychain.items.removeIf([](auto item) { return item.key().contains("deep"); });
         },
         Outcome::passwordUnavailable},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Machine machine;
        machine.prepare();
        auto request = machine.nearbyRequest();
        each.spoil(machine, request);
        EXPECT_EQ(machine.send(request), each.outcome);
        EXPECT_EQ(machine.unlock.locker.typed, "");
    }
}

TEST_F(DeepUnlock, AProofIsGoodForOneRunEvenIfThatFails)
{
    prepare();
    for (auto& item : unlock.keychain.items)
        item.replace(loginPassword.toUtf8(), "outdated 😀");
    const auto request = nearbyRequest();
    auto first = begin(request);
    EXPECT_EQ(send(request), Outcome::notReady);
    EXPECT_EQ(complete(std::move(first)), Outcome::unconfirmed);

    clock.advance(30s);
    EXPECT_NE(challenge(), std::nullopt);
    EXPECT_EQ(send(request), Outcome::notReady);
    EXPECT_EQ(unlock.locker.typed, "outdated 😀\r");
}

TEST_F(DeepUnlock, OnlyTheAccountOfTheSetUpUnlocksThroughTheCloud)
{
    prepare();
    EXPECT_EQ(send(cloudRequest(), "eve"), Outcome::approvalRequired);
    EXPECT_EQ(send(cloudRequest(), ""), Outcome::notReady);
    EXPECT_EQ(send(nearbyRequest(), "ada"), Outcome::notReady);
    EXPECT_EQ(send(cloudRequest(), "ada"), Outcome::confirmed);
}

TEST(DeepUnlockInterruption, StopsBeforeTheNextKey)
{
    const std::pair<const char*, std::function<void(Machine&)>> interruptions[] = {
        {"unlocked by hand", [](auto& m) { m.unlock.session.setLockState(false); }},
        {"locked anew", [](auto& m) { m.unlock.session.setLockState(false), m.unlock.session.setLockState(true); }},
        {"locker gone", [](auto& m) { m.unlock.locker.hasGrab = false; }},
        {"turned off", [](auto& m) { m.service.disable(); }},
        {"token replaced", [](auto& m) { m.unlock.pairings.trust({"phone"}, "another", true); }},
        {"no longer wanted", [](auto& m) { m.isWanted = false; }},
    };
    for (const auto& interruption : interruptions) {
        SCOPED_TRACE(interruption.first);
        Machine machine;
        machine.prepare();
        machine.unlock.locker.afterKey = [&] {
            if (machine.unlock.locker.typed.size() == 3)
                interruption.second(machine);
        };
        EXPECT_EQ(machine.send(machine.nearbyRequest()), Outcome::unconfirmed);
        EXPECT_EQ(machine.unlock.locker.typed, loginPassword.first(3));
        EXPECT_FALSE(machine.unlock.locker.isKeyDown);
    }
}
