#include "tests/desktop/RunningDovan.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace test;

namespace {

/// What a user acts on or chooses among, as a screen reader calls it.
const QStringList controlRoles{"push button",   "toggle button", "check box", "radio button",  "page tab",
                               "page tab list", "link",          "text",      "password text", "spin button",
                               "combo box",     "slider",        "menu item"};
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

/// The first node that the test accepts, depth first; empty when there is none.
QJsonObject findFirst(const QJsonObject& node, const std::function<bool(const QJsonObject&)>& isWanted)
{
    if (isWanted(node))
        return node;
    for (const auto& child : node["children"].toArray()) {
        if (const QJsonObject found = findFirst(child.toObject(), isWanted); !found.isEmpty())
            return found;
    }
    return {};
}

/// The first node so named in that role; empty when there is none.
QJsonObject findNode(const QJsonObject& node, const QString& role, const QString& name)
{
    return findFirst(node, [&](const QJsonObject& each) { return each["role"] == role && each["name"] == name; });
}

void collectFocusable(const QJsonObject& node, QList<QJsonObject>& focusable)
{
    if (node["states"].toArray().contains("focusable"))
        focusable.append(node);
    for (const auto& child : node["children"].toArray())
        collectFocusable(child.toObject(), focusable);
}

/// The focus is on a control that says what it is, and nothing else that the keyboard stops at is silent.
void expectFocusOnlyOnNamedControls(const QJsonObject& window)
{
    const QString windowName = window["name"].toString();
    EXPECT_FALSE(windowName.trimmed().isEmpty()) << "a window without a name";
    QList<QJsonObject> focusable;
    collectFocusable(window, focusable);
    int focused = 0;
    for (const QJsonObject& node : focusable) {
        const QString where = windowName + ": " + node["role"].toString() + " \"" + node["name"].toString() + "\"";
        // A heading takes the focus where a view moves the reader to it, as the explainer does to each step's title.
        const bool speaks = controlRoles.contains(node["role"].toString()) || node["role"] == "heading";
        EXPECT_TRUE(speaks) << where.toStdString() << " takes the focus";
        EXPECT_FALSE(node["name"].toString().trimmed().isEmpty()) << where.toStdString() << " takes the focus";
        focused += node["states"].toArray().contains("focused") ? 1 : 0;
    }
    EXPECT_EQ(focused, 1) << windowName.toStdString() << " has the focus on one control";
}

/// The control so named within the node, or nothing.
QJsonObject controlNamed(const QJsonObject& node, const QString& name)
{
    return findFirst(node, [&](const QJsonObject& each) {
        return controlRoles.contains(each["role"].toString()) && each["name"] == name;
    });
}

/// Where the leak checker runs, lets the programs started from here on pass over what Qt's bridge to a screen reader
/// loses, as screen-reader-leaks.supp tells.
void allowTheScreenReaderBridgesLeaks()
{
    if constexpr (!checksLeaksAtExit)
        return;
    const QString path = qEnvironmentVariable("PRIVATE_DESKTOP") + "/leaks.supp";
    QFile combined(path);
    if (!combined.open(QIODevice::WriteOnly)
        || combined.write(readFile(sourcePath("tests/leaks.supp")) + '\n'
                          + readFile(sourcePath("tests/screen-reader-leaks.supp")))
            < 0)
        throw std::runtime_error("Cannot write the suppressions for a screen reader");
    qputenv("LSAN_OPTIONS", "suppressions=" + path.toUtf8() + ":print_suppressions=0");
    // The bridge's own function keeps none.
    walkStacksPastLibrariesWithoutFramePointers();
}

/// Orca, reading Dovan aloud into its log.
class ScreenReader {
public:
    /// Its user's settings are its defaults, with any of `settings` laid over them ("enablePositionSpeaking").
    explicit ScreenReader(const QJsonObject& settings = {})
    {
        if (!settings.isEmpty()) {
            QJsonObject profile = settings;
            profile["profile"] = QJsonArray{"Default", "default"};
            const QJsonObject file{{"general", QJsonObject()},
                                   {"pronunciations", QJsonObject()},
                                   {"keybindings", QJsonObject()},
                                   {"profiles", QJsonObject{{"default", profile}}}};
            const QString folder = qEnvironmentVariable("PRIVATE_DESKTOP") + "/orca";
            QDir().mkpath(folder);
            QFile stored(folder + "/user-settings.conf");
            if (!stored.open(QIODevice::WriteOnly) || stored.write(QJsonDocument(file).toJson()) < 0)
                throw std::runtime_error("Cannot store the screen reader's settings");
        }
        allowTheScreenReaderBridgesLeaks();
        startServices({"accessibility-bus", "sound", "speech", "screen-reader"});
    }

    /// What it has said since the last call, one utterance a line.
    QStringList heard()
    {
        // It writes through a terminal, which ends each line with a carriage return too.
        const QStringList lines = log().remove('\r').split('\n');
        QStringList spoken;
        // Each line also tells the voice, after the quoted text. A text of several lines goes on in lines of its
        // own, of which the first is enough here.
        static const QRegularExpression utterance(R"(SPEECH OUTPUT: '(.*?)('( ?\{.*\}| voice=.*)?)?$)");
        for (qsizetype index = m_linesRead; index < lines.size() - 1; ++index) {
            if (const auto match = utterance.match(lines[index]); match.hasMatch())
                spoken.append(match.captured(1));
        }
        m_linesRead = std::max(m_linesRead, lines.size() - 1);
        return spoken;
    }

    /// Whether it comes to say each of the words, in this order, since what it said that was last matched. A
    /// control's name and role are one utterance, its state and description the next.
    [[nodiscard]] bool says(const QStringList& words, std::chrono::milliseconds limit = std::chrono::seconds(15))
    {
        QString pattern;
        for (const QString& word : words)
            pattern += (pattern.isEmpty() ? "" : ".*") + QRegularExpression::escape(word);
        const QRegularExpression wanted(pattern, QRegularExpression::DotMatchesEverythingOption);
        return eventually(
            [&] {
                for (const QString& line : heard()) {
                    said.append(line);
                    m_unmatched += line + '\n';
                }
                const auto match = wanted.match(m_unmatched);
                if (match.hasMatch())
                    m_unmatched = m_unmatched.mid(match.capturedEnd());
                return match.hasMatch();
            },
            limit);
    }

    /// Presses Tab until the focus comes to a control of which it says each of the words, at most `presses` times.
    [[nodiscard]] bool tabsTo(const QStringList& words, int presses)
    {
        QString pattern;
        for (const QString& word : words)
            pattern += (pattern.isEmpty() ? "" : ".*") + QRegularExpression::escape(word);
        const QRegularExpression wanted(pattern);
        for (int press = 0; press < presses; ++press) {
            xdotool({"key", "--clearmodifiers", "Tab"});
            // It echoes the key ("tab "), then reads the control in focus. What it still had to say of the control
            // before, such as its description, comes before the echo.
            bool isEchoed = false;
            QString focused;
            const bool spoke = eventually([&] {
                for (const QString& line : heard()) {
                    said.append(line);
                    if (line == "tab ")
                        isEchoed = true;
                    else if (isEchoed && focused.isEmpty())
                        focused = line;
                }
                return !focused.isEmpty();
            });
            if (!spoke)
                return false;
            if (wanted.match(focused).hasMatch()) {
                m_unmatched.clear();
                return true;
            }
        }
        return false;
    }

    /// Everything that it has said, for a failure's message.
    std::string transcript() const { return said.join('\n').toStdString(); }

    QStringList said;

private:
    static QString log()
    {
        return QString::fromUtf8(readFile(qEnvironmentVariable("PRIVATE_DESKTOP") + "/logs/screen-reader-speech.log"));
    }

    qsizetype m_linesRead = 0;
    QString m_unmatched;
};

void pressKey(const QString& key)
{
    xdotool({"key", "--clearmodifiers", key});
}

/// Opens the settings on the pane so titled, with the keyboard in its window.
void openPaneWithTheKeyboard(const QString& title)
{
    ASSERT_EQ(dovan({"open-pane", title.toLower()}).exitCode, 0);
    ASSERT_TRUE(settledWindow(title).isValid()) << title.toStdString();
    xdotool({"windowactivate", "--sync", xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"})});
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

    // The popover of the custom duration is a dialog named as its title, where the tree says that its segment is.
    ASSERT_EQ(dovan({"open-pane", "awake"}).exitCode, 0);
    ASSERT_TRUE(settledWindow("Awake").isValid());
    const QJsonObject custom = findNode(treeOfWindow("Awake"), "radio button", "Custom");
    ASSERT_FALSE(custom.isEmpty());
    click(extentsOf(custom).center());
    const QJsonObject editor = treeOfWindow("Custom hours");
    ASSERT_FALSE(editor.isEmpty()) << "the custom duration's popover is in the tree";
    EXPECT_EQ(editor["role"], "dialog");
    expectEveryControlNamedApartAndInPlace(editor);
}

TEST(AccessibilityOnDesktop, PlacesEachControlInTheScreensPixelsWhenTheWindowsAreDrawnAtTwiceTheScale)
{
    startServices({"accessibility-bus", "tray"});
    qputenv("QT_SCALE_FACTOR", "2");
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    qunsetenv("QT_SCALE_FACTOR");

    // Where the display server shows each window is where the tree says it is, and all that it holds lies within.
    click(trayIconGeometry().center());
    ASSERT_TRUE(becomesOpen(true));
    const QJsonObject popover = treeOfWindow("Dovan");
    ASSERT_FALSE(popover.isEmpty());
    EXPECT_EQ(extentsOf(popover), popoverGeometry());
    expectEveryControlNamedApartAndInPlace(popover);
    pressKey("Escape");

    ASSERT_EQ(dovan({"open-pane", "awake"}).exitCode, 0);
    const QRect drawn = settledWindow("Awake");
    ASSERT_TRUE(drawn.isValid());
    const QJsonObject window = treeOfWindow("Awake");
    EXPECT_EQ(extentsOf(window), drawn);
    expectEveryControlNamedApartAndInPlace(window);
}

TEST(AccessibilityOnDesktop, EachSecondaryWindowOpensWithTheFocusOnANamedControl)
{
    startServices({"accessibility-bus"});
    const RunningDovan program;
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    // What's New comes first, over the settings window.
    expectFocusOnlyOnNamedControls(treeOfWindow("What’s New"));
    pressKey("Escape");
    ASSERT_TRUE(settledWindow("About").isValid());
    expectFocusOnlyOnNamedControls(treeOfWindow("About"));

    for (const QString button : {"Versions", "Roadmap", "Follow Us", "Credits"}) {
        const QJsonObject control = controlNamed(treeOfWindow("About"), button);
        ASSERT_FALSE(control.isEmpty()) << button.toStdString();
        click(extentsOf(control).center());
        const QString title = button == "Roadmap" ? "Dovan Roadmap" : button == "Credits" ? "Dovan Credits" : button;
        ASSERT_TRUE(settledWindow(title).isValid()) << title.toStdString();
        const QJsonObject window = treeOfWindow(title);
        expectFocusOnlyOnNamedControls(window);
        expectEveryControlNamedApartAndInPlace(window);
        xdotool({"key", "--clearmodifiers", "alt+F4"});
        ASSERT_TRUE(eventually([&] { return windowGeometries("^" + title + "$").isEmpty(); })) << title.toStdString();
    }
}

TEST(ScreenReaderOnDesktop, SpeaksThePopoverAsTheKeyboardGoesThroughItAndSwitchesDovanOn)
{
    ScreenReader reader;
    startServices({"tray"});
    const RunningDovan program;
    click(trayIconGeometry().center());
    ASSERT_TRUE(reader.says({"Activate Dovan", "toggle button", "not pressed", "Off"})) << reader.transcript();

    // Each switch says what it shows, and whether it is on.
    const QStringList controls[] = {
        {"Choose duration", "push button"},
        {"Closed Lid Mode", "toggle button", "not pressed", "Off"},
        {"Deep Control", "toggle button", "not pressed", "Off"},
        {"Settings", "push button"},
        {"Quit Dovan", "push button"},
        {"Activate Dovan", "toggle button"},
    };
    for (const auto& words : controls) {
        pressKey("Tab");
        EXPECT_TRUE(reader.says(words)) << words.join(' ').toStdString() << "\n" << reader.transcript();
    }
    // The button keeps the focus, and its new name and state are heard at once.
    pressKey("space");
    EXPECT_TRUE(reader.says({"Deactivate Dovan", "On"})) << reader.transcript();
    EXPECT_TRUE(eventually([] { return dovanState("active") == "true"; }));
    // And again as the focus comes back to it.
    pressKey("shift+Tab");
    EXPECT_TRUE(reader.says({"Quit Dovan", "push button"})) << reader.transcript();
    pressKey("Tab");
    EXPECT_TRUE(reader.says({"Deactivate Dovan", "toggle button", "pressed", "On"})) << reader.transcript();
    // A card says its new state as it is pressed.
    for (const char* key : {"Tab", "Tab", "Tab"})
        pressKey(key);
    ASSERT_TRUE(reader.says({"Deep Control", "toggle button", "not pressed"})) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"space", "pressed"})) << reader.transcript();
}

TEST(ScreenReaderOnDesktop, OpensTheDurationMenuOnTheChosenDurationAndSaysTheNewChoice)
{
    ScreenReader reader;
    startServices({"tray"});
    const RunningDovan program;
    click(trayIconGeometry().center());
    ASSERT_TRUE(reader.says({"Activate Dovan"})) << reader.transcript();
    pressKey("Tab");
    ASSERT_TRUE(reader.says({"Choose duration", "push button"})) << reader.transcript();

    // The focus goes into the menu, to the duration chosen now; each one says whether it is the one.
    pressKey("space");
    EXPECT_TRUE(reader.says({"Indefinite", "selected", "radio menu item"})) << reader.transcript();
    pressKey("Up");
    EXPECT_TRUE(reader.says({"12 hours", "not selected", "radio menu item"})) << reader.transcript();
    pressKey("Return");
    EXPECT_TRUE(reader.says({"12 hours", "Selected"})) << reader.transcript();
    EXPECT_TRUE(eventually([] { return storedPreference("activeInterval") == 7; }));
}

TEST(ScreenReaderOnDesktop, SpeaksEachSettingsPaneAsAPageAndItsControlsWithTheirState)
{
    // With the screen reader's default settings, each page says which one of how many it is.
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    openPaneWithTheKeyboard("Start");

    // The toolbar comes first, its selected page in focus; each pane is a page, which Space opens, and the arrow
    // keys go to the next or the previous page and open it.
    ASSERT_TRUE(reader.says({"Start", "frame"})) << reader.transcript();
    const std::pair<const char*, QString> pages[] = {
        {"Tab", "Awake"},   {"space", "Awake"}, {"Tab", "Deep"},  {"space", "Deep"}, {"Right", "Style"},
        {"Right", "About"}, {"Left", "Style"},  {"Left", "Deep"}, {"Left", "Awake"},
    };
    const QStringList order{"Start", "Awake", "Deep", "Style", "About"};
    for (const auto& [key, pane] : pages) {
        pressKey(key);
        if (QString(key) != "space") {
            const QString position = QString("%1 of 5").arg(order.indexOf(pane) + 1);
            EXPECT_TRUE(reader.says({pane, "page tab", position})) << pane.toStdString() << "\n" << reader.transcript();
        }
        if (QString(key) != "Tab") {
            ASSERT_TRUE(settledWindow(pane).isValid()) << key << " " << pane.toStdString();
        }
    }
    // On through the pages to the pane, its switches, their info buttons and the duration segments.
    const QStringList awakeControls[] = {
        {"Deep", "page tab"},
        {"Style", "page tab"},
        {"About", "page tab"},
        {"Activate Dovan at launch", "check box", "not checked"},
        {"Allow display sleep", "check box", "not checked"},
        {"About Allow display sleep", "push button"},
        {"Keep awake with closed lid", "check box", "not checked"},
        {"About Closed Lid Mode", "push button"},
        {"Activate on charger connect", "check box"},
        {"Deactivate on charger disconnect", "check box"},
        {"Duration in minutes", "5", "not selected", "radio button"},
    };
    for (const auto& words : awakeControls) {
        pressKey("Tab");
        EXPECT_TRUE(reader.says(words)) << words.join(' ').toStdString() << "\n" << reader.transcript();
    }
    pressKey("space");
    EXPECT_TRUE(reader.says({"selected"})) << reader.transcript();
}

TEST(ScreenReaderOnDesktop, SpeaksEachChoiceOfOneAsARadioButtonInANamedGroup)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    const struct {
        QString pane;
        /// From the pane's page, past the pages after it.
        int tabs;
        QStringList first;
        QStringList next;
    } groups[] = {
        {"Start",
         5,
         {"Activation button", "Left-click", "not selected", "radio button"},
         {"Right-click", "selected", "radio button"}},
        {"Style",
         2,
         {"Menu bar icon style", "Dovan", "selected", "radio button"},
         {"Leaf", "not selected", "radio button"}},
    };
    for (const auto& [pane, tabs, first, next] : groups) {
        openPaneWithTheKeyboard(pane);
        ASSERT_TRUE(reader.says({pane, "page tab"})) << reader.transcript();
        for (int press = 0; press < tabs; ++press)
            pressKey("Tab");
        EXPECT_TRUE(reader.says(first)) << first.join(' ').toStdString() << "\n" << reader.transcript();
        pressKey("Tab");
        EXPECT_TRUE(reader.says(next)) << next.join(' ').toStdString() << "\n" << reader.transcript();
    }
    // The custom icon is named as it shows, and the fonts are a group of their own.
    for (const QStringList& words : {QStringList{"Caffeine", "radio button"}, QStringList{"Add Custom", "radio button"},
                                     QStringList{"Typography", "System", "selected", "radio button"}}) {
        pressKey("Tab");
        EXPECT_TRUE(reader.says(words)) << words.join(' ').toStdString() << "\n" << reader.transcript();
    }
    // Choosing one is heard at once.
    pressKey("Tab");
    EXPECT_TRUE(reader.says({"OpenDyslexic", "not selected", "radio button"})) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"space", "selected"})) << reader.transcript();
    EXPECT_TRUE(eventually([] { return storedPreference("dev.brenvale.dovan.typography") == "OpenDyslexic-Regular"; }));
}

TEST(ScreenReaderOnDesktop, SaysDeepControlsNewStateAsItsDialIsPressed)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    openPaneWithTheKeyboard("Deep");
    ASSERT_TRUE(reader.says({"Deep", "page tab"})) << reader.transcript();
    for (const char* key : {"Tab", "Tab", "Tab"})
        pressKey(key);
    ASSERT_TRUE(reader.says({"Deep Control", "toggle button", "not pressed", "Off"})) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"space", "pressed"})) << reader.transcript();
    EXPECT_TRUE(eventually([] { return storedPreference("deepAwakeEnabled") == true; }));
}

TEST(ScreenReaderOnDesktop, ReadsEachInfoPopoverFromItsHeadingAndReturnsToItsButton)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    openPaneWithTheKeyboard("Awake");
    ASSERT_TRUE(reader.says({"Awake", "frame"})) << reader.transcript();

    // From the pane's page past its pages and the first switch: the first info button, then past the next switch.
    const struct {
        int tabs;
        QString topic;
        QString text;
    } popovers[] = {
        {6, "Allow display sleep", "Let the display sleep while keeping your computer awake."},
        {2, "Closed Lid Mode", "Dovan hands closed-lid wake management back to the system"},
    };
    for (const auto& [tabs, topic, text] : popovers) {
        const std::string where = topic.toStdString();
        for (int press = 0; press < tabs; ++press)
            pressKey("Tab");
        ASSERT_TRUE(reader.says({"About " + topic, "push button"})) << where << "\n" << reader.transcript();
        // It opens as a dialog of that name, read whole, with the focus on its heading; Tab goes on through it.
        pressKey("space");
        EXPECT_TRUE(reader.says({topic, "dialog", text, topic, "heading"})) << where << "\n" << reader.transcript();
        pressKey("Tab");
        EXPECT_TRUE(reader.says({"tab", text})) << where << "\n" << reader.transcript();
        pressKey("Escape");
        EXPECT_TRUE(reader.says({"About " + topic, "push button"})) << where << "\n" << reader.transcript();
    }
}

TEST(ScreenReaderOnDesktop, OpensTheSettingsOnAPaneWithTheFocusOnItsPage)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    ASSERT_TRUE(settledWindow("About").isValid());
    EXPECT_TRUE(reader.says({"About", "frame", "About", "page tab", "5 of 5"})) << reader.transcript();

    // Asked for another pane while it is open, it turns the focus to that pane's page too.
    ASSERT_EQ(dovan({"open-pane", "deep"}).exitCode, 0);
    ASSERT_TRUE(settledWindow("Deep").isValid());
    EXPECT_TRUE(reader.says({"Deep", "page tab", "3 of 5"})) << reader.transcript();
}

TEST(ScreenReaderOnDesktop, ReadsWhatsNewAndTheNotesOfAVersionWithCloseWithinReachOfTab)
{
    ScreenReader reader;
    const RunningDovan program;
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    // The notes of this release come first, over the settings window, with the focus on their way forward.
    ASSERT_TRUE(reader.says({"What’s New", "dialog"})) << reader.transcript();
    EXPECT_TRUE(reader.says({"Next", "push button"})) << reader.transcript();
    EXPECT_TRUE(reader.tabsTo({"Close", "push button"}, 3)) << reader.transcript();
    pressKey("Escape");
    EXPECT_TRUE(eventually([] { return windowGeometries("^What’s New$").isEmpty(); }));

    ASSERT_TRUE(reader.tabsTo({"Versions", "push button"}, 12)) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(reader.says({"Versions", "frame"})) << reader.transcript();
    EXPECT_TRUE(reader.says({"Show the notes of release 2.3.0", "push button"})) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"Next", "push button"})) << reader.transcript();
    EXPECT_TRUE(reader.tabsTo({"Close", "push button"}, 4)) << reader.transcript();
    pressKey("Escape");
    EXPECT_TRUE(eventually([] { return windowGeometries("^Versions$").isEmpty(); }));
}

TEST(ScreenReaderOnDesktop, OpensEachWindowOfAboutOnItsFirstControlAndClosesItWithEscape)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    ASSERT_TRUE(settledWindow("About").isValid());
    ASSERT_TRUE(reader.says({"About", "page tab"})) << reader.transcript();
    // The fan of cards stands first, above the actions, and brings another card forward at each press.
    pressKey("Tab");
    EXPECT_TRUE(reader.says({"Dovan leaf", "push button"})) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"Dovan playing card"})) << reader.transcript();

    struct Opened {
        const char* button;
        const char* title;
        QStringList firstControl;
    };
    const Opened windows[] = {
        {"Roadmap", "Dovan Roadmap", {"Done", "push button"}},
        {"Follow Us", "Follow Us", {"Dovan Website", "link"}},
        {"Credits", "Dovan Credits", {"brenvale.example", "link"}},
    };
    for (const auto& [button, title, firstControl] : windows) {
        ASSERT_TRUE(reader.tabsTo({button, "push button"}, 12)) << button << "\n" << reader.transcript();
        pressKey("space");
        EXPECT_TRUE(reader.says({title, "frame"})) << title << "\n" << reader.transcript();
        EXPECT_TRUE(reader.says(firstControl)) << title << "\n" << reader.transcript();
        pressKey("Escape");
        const QString pattern = QString("^%1$").arg(title);
        EXPECT_TRUE(eventually([&] { return windowGeometries(pattern).isEmpty(); })) << title;
        // The keys come back to the button that opened it.
        EXPECT_TRUE(reader.says({button, "push button"})) << button << "\n" << reader.transcript();
    }
}

TEST(ScreenReaderOnDesktop, StepsThroughTheExplainerWithTheFocusOnEachNewStepsTitle)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.onboarding.state", "pending"}});
    ASSERT_TRUE(reader.says({"What is Dovan?", "dialog"})) << reader.transcript();
    EXPECT_TRUE(reader.says({"Step 1 of 4: What Dovan does", "heading"})) << reader.transcript();
    const QJsonObject explainer = treeOfWindow("What is Dovan?");
    expectEveryControlNamedApartAndInPlace(explainer);
    expectFocusOnlyOnNamedControls(explainer);

    // Return presses Next, the default button, while the focus is on the title; Escape steps back.
    const std::pair<const char*, QString> steps[] = {
        {"Return", "Step 2 of 4: Companion App"},
        {"Return", "Step 3 of 4: When to use it"},
        {"Escape", "Step 2 of 4: Companion App"},
    };
    for (const auto& [key, title] : steps) {
        pressKey(key);
        EXPECT_TRUE(reader.says({title, "heading"})) << title.toStdString() << "\n" << reader.transcript();
    }
    pressKey("Tab");
    EXPECT_TRUE(reader.says({"Learn more", "push button"})) << reader.transcript();
}

TEST(ScreenReaderOnDesktop, PlaysAndPausesAGameInTheArcadeByKeyboard)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    ASSERT_TRUE(settledWindow("About").isValid());
    ASSERT_TRUE(reader.says({"About", "frame"})) << reader.transcript();
    ASSERT_TRUE(reader.tabsTo({"Dovan Arcade", "push button"}, 40)) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(reader.says({"Dovan Arcade", "frame"})) << reader.transcript();
    // The focus is on the chosen game's cover, and the arrow keys choose another.
    EXPECT_TRUE(reader.says({"Dovan Companion: Davuzo Zerod", "selected", "radio button"})) << reader.transcript();
    const QJsonObject library = treeOfWindow("Dovan Arcade");
    expectEveryControlNamedApartAndInPlace(library);
    expectFocusOnlyOnNamedControls(library);
    pressKey("Right");
    EXPECT_TRUE(reader.says({"Dovan Companion 2", "selected", "radio button"})) << reader.transcript();
    pressKey("Left");
    EXPECT_TRUE(reader.says({"Dovan Companion: Davuzo Zerod", "selected"})) << reader.transcript();

    // The library, with no silent stop: the next game, which is heard as it comes and takes the focus, since there
    // is none after it; Return plays it from its cover.
    ASSERT_TRUE(reader.tabsTo({"Next game", "push button"}, 2)) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"Dovan Companion 2", "selected", "radio button"})) << reader.transcript();
    pressKey("Return");
    ASSERT_TRUE(reader.tabsTo({"Pause", "push button"}, 12)) << reader.transcript();
    // While a game runs, Space is one of its buttons; Escape pauses it.
    pressKey("Escape");
    EXPECT_TRUE(reader.says({"Paused", "dialog"})) << reader.transcript();
    expectFocusOnlyOnNamedControls(treeOfWindow("Paused"));
    EXPECT_TRUE(reader.tabsTo({"Sound", "check box"}, 1)) << reader.transcript();
    EXPECT_TRUE(reader.tabsTo({"Continue", "push button"}, 8)) << reader.transcript();
    // The game goes on, and the focus comes back to a control of its page.
    pressKey("space");
    EXPECT_TRUE(reader.says({"Dovan Companion", "frame", "push button"})) << reader.transcript();
}

TEST(ScreenReaderOnDesktop, AnswersAPairingAlertByKeyboard)
{
    ScreenReader reader;
    startServices({"avahi", "keychain", "logind", "notifications", "screen-saver"});
    const RunningDovan program({{"companionSetupEnabled", true}});
    const QTemporaryDir phone;
    QProcess pairing;
    pairing.start(programPath("dovan-companion"), {"pair", phone.path(), "--name", "Ada's phone"});

    // The alert takes the focus to Deny, its safe answer; Allow is one step back.
    ASSERT_TRUE(reader.says({"alert", "Pairing Request", "Verify this pairing code"})) << reader.transcript();
    EXPECT_TRUE(reader.says({"Deny", "push button"})) << reader.transcript();
    expectEveryControlNamedApartAndInPlace(treeOfWindow("Pairing Request"));
    pressKey("shift+Tab");
    EXPECT_TRUE(reader.says({"Allow", "push button"})) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(eventually([&] { return pairing.state() == QProcess::NotRunning; }, std::chrono::seconds(60)));
    EXPECT_EQ(pairing.exitCode(), 0) << pairing.readAllStandardError().toStdString();
}

} // namespace
