#include "Platform/preferences/PreferenceStore.h"

#include "Platform/files/Files.h"
#include "Platform/preferences/SalvagedObject.h"
#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using platform::PreferenceStore;

namespace {

struct Preferences : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("dovan/preferences.json");
};

TEST_F(Preferences, ValuesComeBackWithTheirTypes)
{
    const QVariantMap values{{"flag", true},
                             {"large", std::numeric_limits<qint64>::max()},
                             {"digits", "1"},
                             {"date", QDateTime({2026, 3, 1}, {8, 30, 5, 250}, Qt::UTC)},
                             {"bytes", QByteArray("\0\xff", 2)},
                             {"one", QVariantList{"only"}}};
    ASSERT_TRUE(PreferenceStore(path).setAll(values));

    const PreferenceStore store(path);
    for (const auto& [key, value] : values.asKeyValueRange()) {
        EXPECT_EQ(store.value(key), value) << key.toStdString();
        EXPECT_EQ(store.value(key).typeId(), value.typeId()) << key.toStdString();
    }
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Preferences, DefaultsStandInForMissingAndMistypedValuesButAreNotWritten)
{
    PreferenceStore store(path);
    store.registerDefaults({{"interval", 8}, {"shown", true}});
    store.set("interval", "soon");

    EXPECT_EQ(store.integer("interval"), 8);
    EXPECT_TRUE(store.boolean("shown"));
    EXPECT_EQ(PreferenceStore(path).storedKeys(), QStringList{"interval"});
}

TEST_F(Preferences, DamagedFilesAreSetAsideOneByOne)
{
    for (const QByteArray damaged : {"{\"cut\": ", "[]"}) {
        ASSERT_TRUE(platform::writeFileAtomically(path, damaged));
        PreferenceStore store(path);
        EXPECT_TRUE(store.unreadable());
        EXPECT_TRUE(store.set("new", 1));
    }
    EXPECT_EQ(test::readFile(path + ".unreadable"), "{\"cut\": ");
    EXPECT_EQ(test::readFile(path + ".unreadable-2"), "[]");
}

#ifdef __GLIBC__
TEST_F(Preferences, AValueWrittenOverAndOverTakesNoMoreMemory)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers' allocators do not count as glibc's does";
#endif
    PreferenceStore store(path);
    store.setAll({{"control.deepAwake.enabled", false}, {"control.closedLid.available", true}});
    // What each countdown writes as it starts, counts down and ends.
    const auto countDown = [&](int turn) {
        store.set("control.awake.active", true);
        store.set("control.awake.remaining", "Starting");
        store.set("control.awake.remaining", QString("0:%1 remaining").arg(turn % 60));
        store.set("control.awake.active", false);
        store.set("control.awake.remaining", "Inactive");
    };
    for (int turn = 0; turn < 100; ++turn)
        countDown(turn);
    const auto before = mallinfo2().uordblks;
    for (int turn = 100; turn < 1100; ++turn)
        countDown(turn);
    // Each text replaced used to stay, some 65 bytes a countdown, and the remaining time is written every second.
    EXPECT_LT(qint64(mallinfo2().uordblks) - qint64(before), 8 * 1024);
    EXPECT_EQ(store.text("control.awake.remaining"), "Inactive");
    EXPECT_FALSE(store.boolean("control.awake.active"));
    EXPECT_TRUE(PreferenceStore(path).boolean("control.closedLid.available"));
}
#endif

TEST(SalvagedObject, KeepsEveryValueThatCanBeReadOnItsOwn)
{
    const QByteArray deep = QByteArray(5000, '[') + QByteArray(5000, ']');
    const struct {
        QByteArray text;
        QStringList kept;
        QStringList unreadable;
        bool isCut = false;
    } cases[]{
        {R"({"interval": 5, "huge": 1e999, "state": "completed"})", {"interval", "state"}, {"huge"}},
        {R"({"taken": {"commands": )" + deep + R"(}, "deviceID": "d"})", {"deviceID"}, {"taken"}},
        {R"({"a": "}\"{,", "b": [1, {"c": "]"}], "x": tru, "y": null})", {"a", "b", "y"}, {"x"}},
        {R"({"twice": 1e999, "twice": 2, "again": 3, "again": 1e999})", {"twice"}, {"again"}},
        {"\xEF\xBB\xBF{\"a\": 1, \"b\": \"cut", {"a"}, {"b"}, true},
        {R"({"a": 1 "b": 2} trailing)", {}, {"a"}},
        {R"({"a": 1, oops)", {"a"}, {}, true},
    };
    for (const auto& [text, kept, unreadable, isCut] : cases) {
        const auto salvaged = platform::salvageObject(text);
        ASSERT_TRUE(salvaged) << text.left(60).toStdString();
        QStringList sortedKept = kept;
        sortedKept.sort();
        EXPECT_EQ(salvaged->values.keys(), sortedKept) << text.left(60).toStdString();
        EXPECT_EQ(salvaged->unreadableKeys, unreadable) << text.left(60).toStdString();
        EXPECT_EQ(salvaged->isCut, isCut) << text.left(60).toStdString();
    }
    EXPECT_EQ(platform::salvageObject(R"({"b": [1, {"c": "]"}]})")->values["b"][1]["c"], "]");
    EXPECT_FALSE(platform::salvageObject("[1]") || platform::salvageObject("") || platform::salvageObject(" x{}"));
}

TEST_F(Preferences, AValueThatCannotBeReadCostsOnlyThatValueAndIsToldOnce)
{
    const QByteArray damaged = R"({"activeInterval": 5, "companion.cloud.deviceID.v1": "3f1c2a9e", "huge": 1e999})";
    ASSERT_TRUE(platform::writeFileAtomically(path, damaged));
    {
        const PreferenceStore store(path);
        EXPECT_EQ(store.integer("activeInterval"), 5);
        EXPECT_EQ(store.text("companion.cloud.deviceID.v1"), "3f1c2a9e");
        ASSERT_TRUE(store.unreadable());
        EXPECT_EQ(store.unreadable()->keys, QStringList{"huge"});
        EXPECT_EQ(store.unreadable()->keptAs, path + ".unreadable");
        EXPECT_EQ(test::readFile(path + ".unreadable"), damaged);
    }
    const PreferenceStore later(path);
    EXPECT_FALSE(later.unreadable());
    EXPECT_EQ(later.storedKeys(), (QStringList{"activeInterval", "companion.cloud.deviceID.v1"}));
}

TEST_F(Preferences, AFailedWriteIsReportedAndMadeUpForLater)
{
    const auto obstacle = folder.filePath("dovan");
    ASSERT_TRUE(platform::writeFileAtomically(obstacle, {}));
    PreferenceStore store(path);
    EXPECT_FALSE(store.set("key", 1));
    EXPECT_EQ(store.integer("key"), 1);

    QFile::remove(obstacle);
    EXPECT_TRUE(store.set("key", 1));
    EXPECT_EQ(PreferenceStore(path).integer("key"), 1);
}

} // namespace

// Run by the test below in a process of its own, which it kills at random moments.
TEST(PreferenceWriter, WritesUntilKilled)
{
    const QString path = qEnvironmentVariable("DOVAN_TEST_PREFERENCE_WRITER");
    if (path.isEmpty())
        GTEST_SKIP() << "Only run by KillsDuringWritesLoseNoEarlierSettingAndLeaveNothingBehind";
    PreferenceStore store(path);
    for (qint64 step = store.integer("step") + 1;; ++step) {
        // A large value makes each write long enough to be cut short.
        ASSERT_TRUE(store.setAll({{"step", step}, {QString("key%1").arg(step % 50), QString(4096, 'x')}}));
        std::printf("%lld\n", static_cast<long long>(step));
        std::fflush(stdout);
    }
}

TEST_F(Preferences, KillsDuringWritesLoseNoEarlierSettingAndLeaveNothingBehind)
{
    ASSERT_TRUE(PreferenceStore(path).set("kept", "from before"));
    const QDir folder(QFileInfo(path).path());
    std::mt19937 random(20261229);
    qint64 written = 0;
    int killsThatLeftSomething = 0;
    for (int kill = 0; kill < 200; ++kill) {
        QProcess writer;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DOVAN_TEST_PREFERENCE_WRITER", path);
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=PreferenceWriter.*"});
        ASSERT_TRUE(writer.waitForReadyRead(10'000));
        QThread::usleep(std::uniform_int_distribution(0, 3000)(random));
        writer.kill();
        writer.waitForFinished();
        for (const auto& line : QString::fromLatin1(writer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            written = std::max(written, line.toLongLong());

        killsThatLeftSomething += folder.entryList(QDir::Files | QDir::Hidden).size() > 1;
        // What a killed save left behind goes when the file is next read, however recent it is.
        const PreferenceStore store(path);
        ASSERT_EQ(store.text("kept"), "from before") << "after kill " << kill;
        ASSERT_GE(store.integer("step"), written) << "after kill " << kill;
        ASSERT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"preferences.json"}) << "after " << kill;
    }
    EXPECT_GT(killsThatLeftSomething, 0);
}
