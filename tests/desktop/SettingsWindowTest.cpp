#include "tests/desktop/RunningDovan.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace test;

namespace {

/// Where a shown control of Dovan's lies on the screen, as a screen reader finds it; empty while there is none.
QRect shownControl(const QString& role, const QString& name)
{
    const auto tree = run(sourcePath("tools/desktop/accessibility-tree"), {"Dovan"}).output.toUtf8();
    const std::function<QRect(const QJsonObject&)> find = [&](const QJsonObject& node) {
        const QJsonArray box = node["extents"].toArray();
        if (node["role"] == role && node["name"] == name && node["states"].toArray().contains("showing"))
            return QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
        for (const auto& child : node["children"].toArray()) {
            if (const QRect found = find(child.toObject()); found.isValid())
                return found;
        }
        return QRect();
    };
    return find(QJsonDocument::fromJson(tree).object());
}

TEST(SettingsWindowOnDesktop, OneWindowFollowsItsPaneDownwardsAndIsBuiltAfreshOnceClosed)
{
    startServices({"logind"});
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});

    ASSERT_EQ(dovan({"open-pane", "start"}).exitCode, 0);
    const QRect start = settledWindow("Start");
    ASSERT_TRUE(start.isValid());

    dovan({"open-pane", "deep"});
    const QRect deep = settledWindow("Deep");
    EXPECT_EQ(windowGeometries("^(Start|Deep)$").size(), 1);
    EXPECT_NE(deep.height(), start.height());
    EXPECT_EQ(deep.top(), start.top()) << "the top edge stays";
    EXPECT_EQ(deep.width(), start.width());

    const auto window = xdotool({"search", "--onlyvisible", "--name", "^Deep$"});
    xdotool({"windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"});
    ASSERT_TRUE(eventually([] { return windowGeometries("^Deep$").isEmpty(); }));
    dovan({"open-pane", "awake"});
    EXPECT_TRUE(settledWindow("Awake").isValid());
    EXPECT_TRUE(program.isRunning());
}

TEST(SettingsWindowOnDesktop, GrowsToHoldASheetTallerThanItsPaneAndShrinksBackOnceItHasGone)
{
    startServices({"logind"});
    // The notes of this release are new, so the window opens with them in a sheet.
    const RunningDovan program;

    ASSERT_EQ(dovan({"open-pane", "deep"}).exitCode, 0);
    const QRect withSheet = settledWindow("Deep");
    ASSERT_TRUE(withSheet.isValid());
    QRect sheet;
    ASSERT_TRUE(eventually([&] { return (sheet = activeWindowGeometry()) != withSheet && sheet.isValid(); }));
    // The sheet's frame holds its shadow, which may lie a little beyond the window.
    EXPECT_TRUE(withSheet.adjusted(-40, -40, 40, 40).contains(sheet))
        << "the window reaches from " << withSheet.top() << " to " << withSheet.bottom() << ", the sheet from "
        << sheet.top() << " to " << sheet.bottom();

    xdotool({"key", "--clearmodifiers", "Escape"});
    QRect alone;
    ASSERT_TRUE(eventually([&] {
        alone = settledWindow("Deep");
        return alone.isValid() && alone.height() < withSheet.height();
    }));
    EXPECT_EQ(alone.top(), withSheet.top());
    EXPECT_TRUE(program.isRunning());
}

TEST(SettingsWindowOnDesktop, AWindowThatOpensWithASheetHandsTheKeysToItWithoutGoingBackAndForth)
{
    QProcess spy;
    spy.start("xprop", {"-root", "-spy", "_NET_ACTIVE_WINDOW"});
    ASSERT_TRUE(spy.waitForStarted());
    // A new user's first window opens with the explainer in a sheet.
    const RunningDovan program({{"dovan.onboarding.state", "pending"}});
    ASSERT_TRUE(eventually([] { return !windowGeometries("^What is Dovan").isEmpty(); }));
    QTest::qWait(1500);
    spy.kill();
    spy.waitForFinished();

    QStringList active;
    for (const QString& line : QString::fromUtf8(spy.readAllStandardOutput()).split('\n')) {
        const QString window = line.section("# ", 1).section(',', 0, 0).trimmed();
        if (!window.isEmpty() && window != "0x0") {
            const QString title =
                xdotool({"getwindowname", QString::number(window.toULongLong(nullptr, 16))}).trimmed();
            if (active.isEmpty() || active.last() != title)
                active.append(title);
        }
    }
    // The window manager may hand the keys to the window as it maps it, after the sheet has had them; the sheet then
    // takes them back, once.
    EXPECT_LE(active.count("Start"), 1) << active.join(", ").toStdString();
    ASSERT_FALSE(active.isEmpty());
    EXPECT_EQ(active.last(), "What is Dovan?") << active.join(", ").toStdString();
}

// The entry names the `dovan` command, which the session can start, rather than the program inside the installation.
TEST(SettingsWindowOnDesktop, LaunchAtLoginWritesAnEntryThatStartsTheDovanCommand)
{
    startServices({"accessibility-bus"});
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    ASSERT_EQ(dovan({"open-pane", "start"}).exitCode, 0);
    ASSERT_TRUE(settledWindow("Start").isValid());
    QRect toggle;
    ASSERT_TRUE(eventually([&] { return (toggle = shownControl("check box", "Launch at login")).isValid(); }));

    // On its box: the control's row is wider than what takes a click.
    click({toggle.left() + toggle.height() / 2, toggle.center().y()});
    const QString entry = QDir::home().filePath(".config/autostart/com.pellworth.Dovan.desktop");
    ASSERT_TRUE(eventually([&] { return QFile::exists(entry); }));
    const QString command = programPath("dovan");
    EXPECT_THAT(readFile(entry).toStdString(), testing::HasSubstr(("\nExec=\"" + command + "\"\n").toStdString()));
    EXPECT_THAT(readFile(entry).toStdString(), testing::HasSubstr(("\nTryExec=" + command + "\n").toStdString()));
}

} // namespace
