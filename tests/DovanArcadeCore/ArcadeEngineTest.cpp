#include "DovanArcadeCore/catalog/ArcadeError.h"
#include "DovanArcadeCore/engine/ArcadeFramePacer.h"
#include "tests/DovanArcadeCore/support/TestCartridge.h"
#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <csignal>
#include <span>
#include <sys/wait.h>
#include <thread>

using namespace dovan;
using namespace std::chrono_literals;
using test::CartridgeReport;
using Kind = ArcadeError::Kind;

namespace {

constexpr ArcadeGame game = ArcadeGame::coffeeCatch;

std::optional<Kind> failureOf(const std::function<void()>& action)
{
    try {
        action();
        return std::nullopt;
    } catch (const ArcadeError& error) {
        return error.kind();
    }
}

/// The processes that this one has started and not yet waited for, by number.
QStringList childProcesses()
{
    QStringList children;
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list("/proc/self/task/" + thread + "/children");
        if (list.open(QIODevice::ReadOnly))
            children += QString::fromLatin1(list.readAll()).split(' ', Qt::SkipEmptyParts);
    }
    return children;
}

bool mapsTheEmulator()
{
    QFile maps("/proc/self/maps");
    const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    return mapped.contains("libmgba") || mapped.contains("/emulator.so");
}

class ArcadeEngineTest : public testing::Test {
protected:
    CartridgeReport report() const { return CartridgeReport(engine.snapshot().battery); }

    test::TestArcade arcade;
    ArcadeEngine engine{game, arcade.resources()};
};

TEST_F(ArcadeEngineTest, MakesOpaqueColourPicturesAndSoundAtTheConsolesRate)
{
    engine.restore(arcade.played(30, 0), true);
    // The cartridge's colour is its frame count, and 31 is full red.
    const QImage red = engine.runFrame(ArcadeInput::none).pixels;
    ASSERT_EQ(red.size(), QSize(160, 144));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(red.constScanLine(72)), 4).toHex(), "ff0000ff");

    QByteArray sound;
    for (int count = 0; count < 60; ++count) {
        const ArcadeFrame frame = engine.runFrame(ArcadeInput::none, false);
        EXPECT_TRUE(frame.pixels.isNull());
        EXPECT_EQ(frame.duration, ArcadeFramePacer::defaultFrameDuration);
        sound += frame.audio;
    }
    const std::span samples(reinterpret_cast<const qint16*>(sound.constData()), sound.size() / 2);
    EXPECT_NEAR(double(samples.size()) / 2, 60 * 32768 * 0.016742706, 64);
    EXPECT_GT(std::ranges::max(samples), 2000);
}

TEST(ArcadeEmulator, RunsInAProgramOfItsOwnThatEndsWithTheEngine)
{
    const test::TestArcade arcade;
    auto engine = std::make_unique<ArcadeEngine>(game, arcade.resources());
    EXPECT_FALSE(engine->runFrame(ArcadeInput::none).pixels.isNull());
    const QStringList children = childProcesses();
    ASSERT_EQ(children.size(), 1);
    EXPECT_TRUE(QFile::symLinkTarget("/proc/" + children[0] + "/exe").endsWith("/arcade-emulator"));
    EXPECT_FALSE(mapsTheEmulator()) << "none of the emulator's libraries is loaded here";

    engine.reset();
    EXPECT_TRUE(childProcesses().isEmpty()) << "the program has ended and been waited for";
}

TEST_F(ArcadeEngineTest, AnEmulatorThatHasGoneKeepsThePaceAndGivesNoSnapshotToSave)
{
    engine.runFrame(ArcadeInput::none);
    const QStringList children = childProcesses();
    ASSERT_EQ(children.size(), 1);
    ASSERT_EQ(kill(children[0].toInt(), SIGKILL), 0);

    const ArcadeFrame frame = engine.runFrame(ArcadeInput::none);
    EXPECT_TRUE(frame.audio.isEmpty());
    EXPECT_EQ(ArcadeFramePacer{}.next(frame.duration, 0ns), ArcadeFramePacer::defaultFrameDuration);
    // A snapshot of zeros would overwrite the player's save.
    EXPECT_EQ(failureOf([&] { (void)engine.snapshot(); }), Kind::file);
    EXPECT_EQ(failureOf([&] { (void)engine.shutdown(); }), Kind::file);
    EXPECT_TRUE(childProcesses().isEmpty());
}

TEST_F(ArcadeEngineTest, EveryButtonReachesTheGame)
{
    using enum ArcadeInput;
    engine.restore(arcade.played(5, 0), true);
    for (const ArcadeInput input : {right, left, up, down, a, b, select, start, left | right | up | down, none}) {
        engine.runFrame(input);
        EXPECT_EQ(report().buttons, input);
    }
}

TEST_F(ArcadeEngineTest, ARestoredGameGoesOnWhereItWas)
{
    for (int count = 0; count < 40; ++count)
        engine.runFrame(ArcadeInput::a);
    arcade.store().save(engine.snapshot(), game);

    ArcadeEngine later(game, arcade.resources());
    later.restore(arcade.store().load(game).value(), true);
    EXPECT_EQ(later.runFrame(ArcadeInput::b).pixels, engine.runFrame(ArcadeInput::b).pixels);
    EXPECT_EQ(later.snapshot().battery, engine.snapshot().battery);
}

TEST_F(ArcadeEngineTest, ARefusedStateKeepsTheBattery)
{
    const std::vector<std::function<void(ArcadeSnapshot&)>> damages{
        [](auto& snapshot) { snapshot.cartridgeID.fill('0'); },
        [](auto& snapshot) { snapshot.coreVersion = "Other-1.0"; },
        [](auto& snapshot) { snapshot.state.clear(); },
        [](auto& snapshot) { snapshot.state.chop(1); },
        [](auto& snapshot) { snapshot.state.append('x'); },
        [](auto& snapshot) { snapshot.state[3] ^= 1; },
        [](auto& snapshot) { snapshot.state.clear(), snapshot.battery.append(1 << 20, 'x'); },
        [](auto& snapshot) { snapshot.state.clear(), snapshot.battery.truncate(4); },
    };
    for (const auto& damage : damages) {
        ArcadeSnapshot snapshot = arcade.played(50, 7);
        damage(snapshot);
        engine = ArcadeEngine(game, arcade.resources());
        EXPECT_EQ(failureOf([&] { engine.restore(snapshot, true); }), Kind::incompatibleSave);
        EXPECT_EQ(failureOf([&] { engine.restore(snapshot, false); }), std::nullopt);
        for (int count = 0; count < 5; ++count)
            engine.runFrame(ArcadeInput::none);
        EXPECT_EQ(report().score, 7);
        EXPECT_LE(report().frames, 5);
        EXPECT_EQ(engine.snapshot().battery.size(), 8192);
    }
}

TEST_F(ArcadeEngineTest, RefusesTheStateOfAChangedGameAndEverythingOfAnotherGame)
{
    const ArcadeSnapshot snapshot = arcade.played(50, 7);
    arcade.write("dovan1.gbc", test::testCartridge().replace(0x4000, 1, "x"));
    engine = ArcadeEngine(game, arcade.resources());
    EXPECT_EQ(failureOf([&] { engine.restore(snapshot, true); }), Kind::incompatibleSave);
    EXPECT_EQ(report().score, 7);

    engine = ArcadeEngine(ArcadeGame::distribution, arcade.resources());
    EXPECT_EQ(failureOf([&] { engine.restore(snapshot, false); }), Kind::incompatibleSave);
    EXPECT_EQ(report().score, 0);
}

TEST_F(ArcadeEngineTest, ReportsMissingAndUnusableImagesAndDoesNothingAfterShutdown)
{
    EXPECT_TRUE(engine.shutdown());
    EXPECT_FALSE(engine.isLoaded() || engine.shutdown());
    EXPECT_EQ(engine.runFrame(ArcadeInput::a).duration, 0ns);
    EXPECT_EQ(failureOf([&] { engine.snapshot(); }), Kind::unableToLoad);

    const auto start = [&] { ArcadeEngine(game, arcade.resources()).runFrame(ArcadeInput::none); };
    arcade.write("dovan1.gbc", test::testCartridge().left(336));
    EXPECT_EQ(failureOf(start), std::nullopt);
    arcade.write("dovan1.gbc", test::testCartridge().left(335));
    EXPECT_EQ(failureOf(start), Kind::unableToLoad);
    QFile::remove(arcade.path("dovan1.gbc"));
    EXPECT_EQ(failureOf(start), Kind::missingResource);
}

/// The emulator's own state of a Game Boy Color, which it checks only in part.
constexpr qsizetype emulatorStateSize = 0x11800;
/// A bit of the work RAM: the emulator takes a state with it flipped.
constexpr qsizetype workRamByte = 0x4400;

/// Rewrites the file in place, as a copy from a backup does, keeping what the file system keeps beside it.
void overwrite(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

TEST_F(ArcadeEngineTest, SavesTheEmulatorsOwnStateAndRestoresItFromABackup)
{
    const ArcadeSaveStore store = arcade.store();
    const QString path = arcade.path("saves/dovan1.json");
    store.save(arcade.played(50, 7), game);
    const QByteArray backup = test::readFile(path);
    EXPECT_EQ(backup.count('/'), backup.count("\\/"));
    const QJsonObject object = QJsonDocument::fromJson(backup).object();
    EXPECT_EQ(object.keys(), (QStringList{"battery", "cartridgeID", "coreVersion", "gameID", "state"}));
    EXPECT_EQ(QByteArray::fromBase64(object["state"].toString().toLatin1()).size(), emulatorStateSize);

    store.save(arcade.played(80, 9), game);
    overwrite(path, backup);
    engine.restore(store.load(game).value(), true);
    engine.runFrame(ArcadeInput::none);
    EXPECT_EQ(report().frames, 51);
    EXPECT_EQ(report().score, 7);
}

TEST_F(ArcadeEngineTest, LoadingClearsAwayWhatKilledSavesLeft)
{
    const ArcadeSaveStore store = arcade.store();
    store.save(arcade.played(5, 1), game);
    arcade.write("saves/.dovan1.json.saving-Ab12Cd", "half a save");
    arcade.write("saves/.dovan1.json.saving-notes.txt", "someone's own");
    EXPECT_TRUE(store.load(game));
    EXPECT_FALSE(QFile::exists(arcade.path("saves/.dovan1.json.saving-Ab12Cd")));
    EXPECT_TRUE(QFile::exists(arcade.path("saves/.dovan1.json.saving-notes.txt")));
}

TEST_F(ArcadeEngineTest, RestoresTheStatesThatEarlierVersionsSaved)
{
    // Saved by a version that ended each state with its digest.
    const QByteArray earlier = test::readFile(test::sourcePath("tests/fixtures/arcade-save-with-state-digest.json"));
    const ArcadeSaveStore store = arcade.store();
    arcade.write("saves/dovan1.json", earlier);
    engine.restore(store.load(game).value(), true);
    engine.runFrame(ArcadeInput::none);
    EXPECT_EQ(report().frames, 51);
    EXPECT_EQ(report().score, 7);
    store.save(engine.snapshot(), game);
    EXPECT_EQ(store.load(game)->state.size(), emulatorStateSize);

    ArcadeSnapshot damaged = ArcadeSnapshot::fromJson(earlier).value();
    damaged.state[workRamByte] ^= 1;
    arcade.write("saves/dovan1.json", damaged.toJson());
    engine = ArcadeEngine(game, arcade.resources());
    EXPECT_EQ(failureOf([&] { engine.restore(store.load(game).value(), true); }), Kind::incompatibleSave);
    EXPECT_EQ(report().score, 7);
}

TEST(ArcadeSnapshot, WritesCompactJsonInItsFieldsOrderWithEscapedSlashes)
{
    const ArcadeSnapshot snapshot{"dovan1", "a/b\"c\\d\n", "mGBA-0.10", QByteArray("\xff\xfe"), {}};
    const QByteArray json =
        R"({"gameID":"dovan1","cartridgeID":"a\/b\"c\\d\n","coreVersion":"mGBA-0.10","state":"\/\/4=","battery":""})";
    EXPECT_EQ(snapshot.toJson(), json);
    EXPECT_EQ(ArcadeSnapshot::fromJson(json), snapshot);
}

TEST(ArcadeSaveStore, ReadsOnlyWholeSnapshotsOfItsOwnGame)
{
    const test::TestArcade arcade;
    const auto load = [&] { return arcade.store().load(game); };
    EXPECT_EQ(load(), std::nullopt);
    EXPECT_FALSE(QFile::exists(arcade.path("saves")));

    const QByteArray good =
        R"({"battery":"\/w==","x":1,"state":"","coreVersion":"v","cartridgeID":"c","gameID":"dovan1"})";
    arcade.write("saves/dovan1.json", good);
    EXPECT_EQ(load(), (ArcadeSnapshot{"dovan1", "c", "v", "", "\xff"}));

    const std::tuple<const char*, const char*, Kind> changes[] = {
        {"}", "", Kind::file},       {"battery", "other", Kind::file},
        {"w==", "!!", Kind::file},   {R"("state":"")", R"("state":1)", Kind::file},
        {R"("v")", "1", Kind::file}, {"dovan1", "dovan2", Kind::incompatibleSave},
    };
    for (const auto& [from, to, kind] : changes) {
        arcade.write("saves/dovan1.json", QByteArray(good).replace(from, to));
        EXPECT_EQ(failureOf(load), kind) << from;
    }

    ArcadeSnapshot foreign = arcade.played(2, 0);
    EXPECT_EQ(failureOf([&] { arcade.store().save(foreign, ArcadeGame::distribution); }), Kind::incompatibleSave);
    foreign.cartridgeID.fill('0');
    EXPECT_EQ(failureOf([&] { arcade.store().save(foreign, game); }), Kind::incompatibleSave);
    EXPECT_EQ(test::readFile(arcade.path("saves/dovan1.json")).size(), good.size());
}

TEST(ArcadeSaveStore, AKillDuringASaveLeavesAWholeFile)
{
    const test::TestArcade arcade;
    const ArcadeSaveStore store = arcade.store();
    const std::array snapshots{arcade.played(5, 1), arcade.played(9, 2)};
    store.save(snapshots[0], game);
    for (auto delay = 1ms; delay < 25ms; ++delay) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child writes until it is killed.
            for (int turn = 0;; ++turn)
                store.save(snapshots[turn % 2], game);
        }
        std::this_thread::sleep_for(delay);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(std::ranges::count(snapshots, store.load(game).value()), 1);
    }
}

TEST(ArcadeFramePacer, KeepsItsBeatButNeverCatchesUp)
{
    ArcadeFramePacer pacer{100ms};
    EXPECT_EQ(pacer.next(16ms, 105ms), 116ms);
    EXPECT_EQ(pacer.next(16ms, 131ms), 132ms);
    EXPECT_EQ(pacer.next(16ms, 148ms), 164ms);
    EXPECT_EQ(pacer.next(0ms, 1h), 1h + ArcadeFramePacer::defaultFrameDuration);
}

} // namespace
