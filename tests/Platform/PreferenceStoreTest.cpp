#include "Platform/preferences/PreferenceStore.h"

#include "Platform/files/Files.h"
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
        EXPECT_TRUE(PreferenceStore(path).set("new", 1));
    }
    EXPECT_EQ(test::readFile(path + ".unreadable"), "{\"cut\": ");
    EXPECT_EQ(test::readFile(path + ".unreadable-2"), "[]");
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
        GTEST_SKIP() << "Only run by KillsDuringWritesLoseNoEarlierSetting";
    PreferenceStore store(path);
    for (qint64 step = store.integer("step") + 1;; ++step) {
        // A large value makes each write long enough to be cut short.
        ASSERT_TRUE(store.setAll({{"step", step}, {QString("key%1").arg(step % 50), QString(4096, 'x')}}));
        std::printf("%lld\n", static_cast<long long>(step));
        std::fflush(stdout);
    }
}

TEST_F(Preferences, KillsDuringWritesLoseNoEarlierSetting)
{
    ASSERT_TRUE(PreferenceStore(path).set("kept", "from before"));
    std::mt19937 random(20261229);
    qint64 written = 0;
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

        const PreferenceStore store(path);
        ASSERT_EQ(store.text("kept"), "from before") << "after kill " << kill;
        ASSERT_GE(store.integer("step"), written) << "after kill " << kill;
    }
    // What a killed save left behind goes with the next save, once it cannot be one under way.
    const QDir folder(QFileInfo(path).path());
    for (const auto& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime);
    }
    ASSERT_TRUE(PreferenceStore(path).set("kept", "still"));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"preferences.json"});
}
