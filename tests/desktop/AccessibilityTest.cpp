#include "tests/desktop/RunningDovan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace test;

namespace {

/// What a user acts on, as a screen reader calls it.
const QStringList controlRoles{"push button", "toggle button", "check box", "radio button", "page tab", "link",
                               "text", "password text", "spin button", "combo box", "slider", "menu item"};
/// The smallest box that a pointer can be expected to hit.
constexpr int leastSide = 16;

QRect extentsOf(const QJsonObject& node)
{
    const QJsonArray box = node["extents"].toArray();
    return {box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt()};
}

/// Dovan's accessibility tree as a screen reader reads it over the accessibility bus: its application, whose
/// children are its windows.
QJsonObject accessibilityTree()
{
    const auto result = run(sourcePath("tools/desktop/accessibility-tree"), {"Dovan"});
    return QJsonDocument::fromJson(result.output.toUtf8()).object();
}

/// The shown window so named, once it is in the tree; empty when it never is.
QJsonObject treeOfWindow(const QString& name)
{
    QJsonObject found;
    const bool isShown = eventually([&] {
        for (const auto& child : accessibilityTree()["children"].toArray()) {
            const QJsonObject window = child.toObject();
            const auto states = window["states"].toArray();
            if (window["name"] == name && states.contains("showing") && !window["children"].toArray().isEmpty())
                found = window;
        }
        return !found.isEmpty();
    });
    return isShown ? found : QJsonObject();
}

struct Control {
    QJsonObject node;
    /// Where what holds it lies. A scrolled list lies partly outside its window, but its controls lie inside it.
    QRect container;
};

void collectControls(const QJsonObject& node, const QRect& container, QList<Control>& controls)
{
    if (controlRoles.contains(node["role"].toString()))
        controls.append({node, container});
    for (const auto& child : node["children"].toArray())
        collectControls(child.toObject(), extentsOf(node), controls);
}

/// Each control of the window has a name of its own and lies, at a size that can be hit, within what holds it.
void expectEveryControlNamedApartAndInPlace(const QJsonObject& window)
{
    const QString windowName = window["name"].toString();
    QList<Control> controls;
    collectControls(window, extentsOf(window), controls);
    EXPECT_FALSE(controls.isEmpty()) << windowName.toStdString();
    QStringList names;
    for (const auto& [control, container] : controls) {
        const QString name = control["name"].toString();
        const QString where = windowName + ": " + control["role"].toString() + " \"" + name + "\"";
        const QRect box = extentsOf(control);
        EXPECT_FALSE(name.trimmed().isEmpty()) << where.toStdString();
        EXPECT_FALSE(names.contains(name)) << where.toStdString() << " is named like another";
        EXPECT_TRUE(container.contains(box)) << where.toStdString() << " lies outside what holds it";
        EXPECT_GE(std::min(box.width(), box.height()), leastSide) << where.toStdString() << " is too small";
        names.append(name);
    }
}

/// Orca, reading Dovan aloud into its log.
class ScreenReader {
public:
    ScreenReader() { startServices({"accessibility-bus", "sound", "speech", "screen-reader"}); }

    /// What it has said since the last call, one utterance a line.
    QStringList heard()
    {
        const QStringList lines = log().split('\n');
        QStringList spoken;
        static const QRegularExpression utterance(R"(SPEECH OUTPUT: '(.*)')");
        for (qsizetype index = m_linesRead; index < lines.size(); ++index) {
            if (const auto match = utterance.match(lines[index]); match.hasMatch())
                spoken.append(match.captured(1));
        }
        m_linesRead = lines.size() - 1;
        return spoken;
    }

    /// Whether it comes to say a line that holds every one of the words, in this order. What it said until then
    /// is kept in `said`.
    [[nodiscard]] bool says(const QStringList& words)
    {
        QString pattern;
        for (const QString& word : words)
            pattern += (pattern.isEmpty() ? "" : ".*") + QRegularExpression::escape(word);
        const QRegularExpression wanted(pattern);
        return eventually([&] {
            const QStringList spoken = heard();
            said += spoken;
            return std::ranges::any_of(spoken, [&](const QString& line) { return wanted.match(line).hasMatch(); });
        });
    }

    QStringList said;

private:
    static QString log()
    {
        return QString::fromUtf8(readFile(qEnvironmentVariable("PRIVATE_DESKTOP") + "/logs/screen-reader-speech.log"));
    }

    qsizetype m_linesRead = 0;
};

void pressKey(const QString& key)
{
    xdotool({"key", "--clearmodifiers", key});
}

TEST(AccessibilityOnDesktop, EveryWindowIsInTheTreeWithEachControlNamedApartInItsPlace)
{
    startServices({"accessibility-bus", "tray"});
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});

    click(trayIconGeometry().center());
    const QJsonObject popover = treeOfWindow("Dovan");
    ASSERT_FALSE(popover.isEmpty()) << "the popover is in the tree";
    EXPECT_EQ(popover["role"], "frame");
    expectEveryControlNamedApartAndInPlace(popover);
    pressKey("Escape");

    for (const QString pane : {"start", "awake", "deep", "style", "about"}) {
        ASSERT_EQ(dovan({"open-pane", pane}).exitCode, 0);
        const QString title = pane.left(1).toUpper() + pane.mid(1);
        ASSERT_TRUE(settledWindow(title).isValid()) << title.toStdString();
        const QJsonObject window = treeOfWindow(title);
        ASSERT_FALSE(window.isEmpty()) << title.toStdString();
        expectEveryControlNamedApartAndInPlace(window);
    }
}

} // namespace
