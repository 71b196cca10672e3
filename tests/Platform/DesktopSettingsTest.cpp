#include "Platform/desktop/Browser.h"
#include "Platform/desktop/LoginItem.h"
#include "Platform/desktop/SystemSettings.h"
#include "Platform/files/Files.h"

#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using platform::SystemSettingsPage;

namespace {

void writeProgram(const QString& path, const QByteArray& script = {})
{
    ASSERT_TRUE(platform::writeFileAtomically(path, "#!/bin/sh\n" + script));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

struct LoginItem : testing::Test {
    LoginItem() { writeProgram(program); }
    ~LoginItem() override { QFile::remove(entry); }

    QTemporaryDir folder;
    QString program = folder.filePath(R"(50% of "my" $HOME\new/app)");
    QString entry = QDir::home().filePath(".config/autostart/org.example.App.desktop");
    platform::LoginItem item{"org.example.App", "App", program};
};

TEST_F(LoginItem, WritesAValidEntryWhateverThePathAndRemovesIt)
{
    EXPECT_FALSE(item.isRegistered());
    item.setRegistered(true);
    EXPECT_TRUE(item.isRegistered());
    EXPECT_THAT(test::readFile(entry).toStdString(), testing::HasSubstr(R"(/50%% of \\"my\\" \\$HOME\\\\new/app")"));
    const auto validation = test::run("desktop-file-validate", {entry});
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();

    item.setRegistered(false);
    EXPECT_FALSE(QFile::exists(entry));
}

TEST_F(LoginItem, ASessionStartsTheVeryProgramThatTheEntryNames)
{
    // GLib looks for the program before it expands "%%", so it finds none whose path holds a percent sign.
    const QString started = folder.filePath(R"(my "own" $HOME\new/app)");
    writeProgram(started, R"(touch "$0.started")");
    platform::LoginItem("org.example.App", "App", started).setRegistered(true);
    // As a session starts the entries of this folder.
    const auto launch = test::run("gio", {"launch", entry});
    ASSERT_EQ(launch.exitCode, 0) << launch.errors.toStdString();
    EXPECT_TRUE(test::eventually([&] { return QFile::exists(started + ".started"); }));
}

TEST_F(LoginItem, AnEntryThatWouldStartNothingDoesNotCount)
{
    for (const char* line : {"Hidden=true\n", "X-GNOME-Autostart-enabled = false\n"}) {
        item.setRegistered(true);
        ASSERT_TRUE(item.isRegistered());
        ASSERT_TRUE(platform::writeFileAtomically(entry, test::readFile(entry) + line));
        EXPECT_FALSE(item.isRegistered()) << line;
    }
    item.setRegistered(true);
    QFile::remove(program);
    EXPECT_FALSE(item.isRegistered());
}

TEST_F(LoginItem, AnEntryForAllUsersIsMasked)
{
    qputenv("XDG_CONFIG_DIRS", folder.path().toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv("XDG_CONFIG_DIRS"); });
    ASSERT_TRUE(platform::writeFileAtomically(folder.filePath("autostart/org.example.App.desktop"),
                                              "[Desktop Entry]\nExec=app\n"));
    EXPECT_TRUE(item.isRegistered());
    item.setRegistered(false);
    EXPECT_FALSE(item.isRegistered());
}

TEST(SystemSettings, StartsOnlyTheRunningDesktopsProgram)
{
    const QTemporaryDir folder;
    const auto restore = qScopeGuard([path = qgetenv("PATH")] {
        qputenv("PATH", path);
        qunsetenv("XDG_CURRENT_DESKTOP");
    });
    qputenv("PATH", folder.path().toUtf8());
    writeProgram(folder.filePath("gnome-control-center"), R"(printf %s "$*" >"$0.arguments")");

    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    EXPECT_FALSE(platform::openSystemSettings(SystemSettingsPage::notifications));

    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    EXPECT_TRUE(platform::openSystemSettings(SystemSettingsPage::shortcuts));
    EXPECT_TRUE(test::eventually(
        [&] { return test::readFile(folder.filePath("gnome-control-center.arguments")) == "keyboard"; }));
}

} // namespace

TEST(Browser, APageCountsAsOpenedOnlyWhenTheOpenerFoundAProgramForIt)
{
    using namespace std::chrono_literals;
    const QTemporaryDir folder;
    const QString opened = folder.filePath("opened");
    writeProgram(folder.filePath("opens"), "echo \"$1\" > '" + opened.toUtf8() + "'");
    writeProgram(folder.filePath("finds-nothing"), "exit 3");
    writeProgram(folder.filePath("waits-for-the-browser"), "sleep 10");
    const QUrl page("https://dovan.example/download?from=companion");
    const auto open = [&](const QUrl& url, const QString& opener) {
        return QCoro::waitFor(platform::openInBrowser(url, folder.filePath(opener), 500ms));
    };

    EXPECT_TRUE(open(page, "opens"));
    EXPECT_EQ(test::readFile(opened).trimmed(), page.toEncoded());
    EXPECT_FALSE(open(page, "finds-nothing"));
    EXPECT_FALSE(open(page, "absent"));
    EXPECT_FALSE(open(QUrl("download"), "opens"));
    EXPECT_TRUE(open(page, "waits-for-the-browser"));
}
