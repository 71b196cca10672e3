/*
 * Runs the system's secret store against a keychain service that the tests start, lock and stop.
 * The fixture's helpers each start one operation on the same item and wait for its result, while
 * secret-tool and dbus-send act as other programs on the same keychain.
 */
#include "Platform/secrets/SecretStore.h"

#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace platform;
using namespace test;
using Status = SecretLookup::Status;

namespace {

class SecretStoreOnDesktop : public testing::Test {
protected:
    SecretLookup read() { return finish(store.read(item)); }
    bool write(const QByteArray& bytes) { return finish(store.write(item, "A test", SecretBytes(bytes))); }
    bool remove() { return finish(store.remove(item)); }

    SecretStore& store = SecretStore::system();
    const SecretName item{"example.service", "someone"};
};

} // namespace

TEST_F(SecretStoreOnDesktop, AddsReplacesAndRemovesInTheOrderAsked)
{
    startServices({"keychain"});
    EXPECT_EQ(read().status, Status::notFound);
    // Removing an item that does not exist counts as success.
    EXPECT_TRUE(remove());

    // The length is given because the literal begins with a null byte, at which the array would
    // otherwise end: 1 + 1 + 7 = 9 bytes.
    const QByteArray binary("\0\xff second", 9);
    // Neither write is waited for before the read begins, so the read finds the second value only
    // if the store works through its requests in order.
    auto first = store.write(item, "A test", SecretBytes::fromText(u"first"));
    auto second = store.write(item, "A test", SecretBytes(binary));
    EXPECT_EQ(read().value.toByteArray(), binary);
    EXPECT_TRUE(finish(std::move(first)) && finish(std::move(second)));

    EXPECT_TRUE(remove());
    EXPECT_EQ(read().status, Status::notFound);
}

TEST_F(SecretStoreOnDesktop, AnnouncesAnotherProgramsChange)
{
    startServices({"keychain"});
    EXPECT_EQ(read().status, Status::notFound);
    QSignalSpy changes(&store, &SecretStore::changed);

    run("secret-tool", {"store", "--label=Theirs", "service", item.service, "account", item.account}, "theirs");

    EXPECT_TRUE(eventually([&] { return !changes.isEmpty(); }));
    EXPECT_EQ(read().value.toByteArray(), "theirs");

    // With the spy emptied, the next wait can only be met by a further change, here the store's
    // own write.
    changes.clear();
    EXPECT_TRUE(write("ours"));
    EXPECT_TRUE(eventually([&] { return !changes.isEmpty(); }));
    EXPECT_EQ(run("secret-tool", {"lookup", "service", item.service, "account", item.account}).output, "ours");
}

TEST_F(SecretStoreOnDesktop, IsUnavailableWhileAbsentOrLockedAndLosesNothing)
{
    EXPECT_EQ(read().status, Status::unavailable);
    EXPECT_FALSE(write("lost"));

    startServices({"keychain"});
    EXPECT_TRUE(write("kept"));
    run("dbus-send",
        {"--session", "--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
         "org.freedesktop.Secret.Service.Lock", "array:objpath:/org/freedesktop/secrets/collection/login"});
    EXPECT_EQ(read().status, Status::unavailable);
    // An item that was never stored is also unavailable while locked, not notFound, so a caller
    // cannot take a locked keychain for an empty one.
    EXPECT_EQ(finish(store.read({"example.service", "nobody"})).status, Status::unavailable);
    EXPECT_FALSE(write("lost"));
    EXPECT_FALSE(remove());

    stopServices({"keychain"});
    startServices({"keychain"});
    // The refused write and the refused removal have both left the value as it was.
    EXPECT_EQ(read().value.toByteArray(), "kept");
}
