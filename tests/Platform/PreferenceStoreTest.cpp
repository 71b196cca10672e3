#include "Platform/preferences/PreferenceStore.h"

#include "Platform/files/Files.h"
#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
