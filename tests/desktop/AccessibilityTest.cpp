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

#include <algorithm>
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

/// The control in focus, and what holds it from the window down.
struct FocusedControl {
    QJsonObject control;
    QList<QJsonObject> holders;
};

bool findFocused(const QJsonObject& node, QList<QJsonObject>& holders, FocusedControl& found)
{
    if (controlRoles.contains(node["role"].toString()) && node["states"].toArray().contains("focused")) {
        found = {node, holders};
        return true;
    }
    holders.append(node);
    for (const auto& child : node["children"].toArray()) {
        if (findFocused(child.toObject(), holders, found))
            return true;
    }
    holders.removeLast();
    return false;
}

/// The control in focus in the window so named; an empty control when none has it.
FocusedControl focusedControlOf(const QString& window)
{
    FocusedControl found;
    QList<QJsonObject> holders;
    findFocused(treeOfWindow(window), holders, found);
    return found;
}

/// Presses the key in the window so named, and expects the focus to come to another control that lies within
/// everything that holds it, as one scrolled into view does, each time. Answers the names of the controls in turn.
QStringList expectEachFocusInView(const QString& window, const QString& key, int presses)
{
    QStringList names;
    for (int press = 1; press <= presses; ++press) {
        const QString before = names.value(names.size() - 1);
        xdotool({"key", "--clearmodifiers", key});
        FocusedControl focused;
        const bool isInView = eventually(
            [&] {
                focused = focusedControlOf(window);
                const QRect box = extentsOf(focused.control);
                return !focused.control.isEmpty() && focused.control["name"] != before
                    && std::ranges::all_of(focused.holders, [&](const QJsonObject& holder) {
                           return extentsOf(holder).isEmpty() || extentsOf(holder).contains(box);
                       });
            },
            std::chrono::seconds(3));
        const QString name = focused.control["name"].toString();
        const QRect box = extentsOf(focused.control);
        EXPECT_TRUE(isInView) << window.toStdString() << ", " << key.toStdString() << " " << press << ": "
                              << focused.control["role"].toString().toStdString() << " \"" << name.toStdString()
                              << "\" at " << box.y() << " to " << box.bottom() << " is out of view";
        names.append(name);
    }
    return names;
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

    /// What its voice has said since the last call, a line at a time: the voice speaks a long utterance in parts,
    /// at the end of each sentence and line.
    QStringList heard()
    {
        const QStringList lines = log().split('\n');
        QStringList spoken;
        for (qsizetype index = m_linesRead; index < lines.size() - 1; ++index) {
            if (!lines[index].trimmed().isEmpty())
                spoken.append(lines[index].trimmed());
        }
        m_linesRead = std::max(m_linesRead, lines.size() - 1);
        return spoken;
    }

    /// Whether it comes to say each of the words, in this order, since what it said that was last matched. A
    /// control's name and role are one utterance, its state and description the next. It asks the program many
    /// questions of each control it reads, which a sanitized build answers several times slower.
    [[nodiscard]] bool says(const QStringList& words,
                            std::chrono::milliseconds limit = std::chrono::seconds(isSanitized ? 45 : 15))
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
            // It echoes the key ("tab"), then reads the control in focus. What it still had to say of the control
            // before, such as its description, comes before the echo.
            bool isEchoed = false;
            QString focused;
            const bool spoke = eventually([&] {
                for (const QString& line : heard()) {
                    said.append(line);
                    if (line == "tab")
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
    /// What reached the voice, which is what a listener hears: its own log would also hold what it only meant to say.
    static QString log()
    {
        return QString::fromUtf8(readFile(qEnvironmentVariable("PRIVATE_DESKTOP") + "/logs/screen-reader-spoken.log"));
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

/// What Dovan tells screen readers from now on, one event at a time, as the bus carries it.
class AccessibilityEvents {
public:
    AccessibilityEvents()
    {
        m_listener.start(sourcePath("tools/desktop/accessibility-events"), {"Dovan"});
        if (!eventually([&] { return readLines().contains("listening"); }))
            throw std::runtime_error("The accessibility events cannot be heard");
    }
    ~AccessibilityEvents()
    {
        m_listener.kill();
        m_listener.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(AccessibilityEvents)

    /// Those heard so far from controls in that role.
    QList<QJsonObject> from(const QString& role)
    {
        for (const QString& line : readLines()) {
            const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
            if (!event.isEmpty())
                m_events.append(event);
        }
        QList<QJsonObject> found;
        std::copy_if(m_events.begin(), m_events.end(), std::back_inserter(found),
                     [&](const QJsonObject& event) { return event["role"] == role; });
        return found;
    }

private:
    QStringList readLines()
    {
        m_unread += QString::fromUtf8(m_listener.readAllStandardOutput());
        const qsizetype end = m_unread.lastIndexOf('\n') + 1;
        const QStringList lines = m_unread.left(end).split('\n', Qt::SkipEmptyParts);
        m_unread = m_unread.mid(end);
        return lines;
    }

    QProcess m_listener;
    QString m_unread;
    QList<QJsonObject> m_events;
};

TEST(AccessibilityOnDesktop, TellsOfThePasswordTypedIntoDeepUnlocksSetUpOnlyAMarkForEachCharacter)
{
    startServices({"accessibility-bus"});
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    openPaneWithTheKeyboard("Deep");
    const QJsonObject setUp = controlNamed(treeOfWindow("Deep"), "Set up Deep Unlock");
    ASSERT_FALSE(setUp.isEmpty());
    click(extentsOf(setUp).center());
    const auto field = [] { return findNode(treeOfWindow("Deep Unlock"), "password text", "Login password"); };
    ASSERT_TRUE(eventually([&] { return field()["states"].toArray().contains("focused"); }));

    AccessibilityEvents events;
    const QString password = "wrong";
    xdotool({"type", "--delay", "50", password});
    // Out again, back into the middle, and over all that is left.
    for (const char* key : {"BackSpace", "Left", "Delete", "shift+Home"})
        pressKey(key);
    const QString marks(3, QChar(0x25CF));
    EXPECT_TRUE(eventually([&] { return field()["text"] == marks; })) << field()["text"].toString().toStdString();

    const QList<QJsonObject> told = events.from("password text");
    QStringList inserted;
    QStringList removed;
    for (const QJsonObject& event : told) {
        if (event["type"] == "object:text-changed:insert")
            inserted.append(event["data"].toString());
        else if (event["type"] == "object:text-changed:delete")
            removed.append(event["data"].toString());
        // What it carries, and the text as it was then, are marks and nothing else.
        for (const char* key : {"data", "text"}) {
            const QString carried = event[key].isString() ? event[key].toString() : QString();
            EXPECT_EQ(carried, QString(carried.size(), marks[0]))
                << QJsonDocument(event).toJson(QJsonDocument::Compact).toStdString();
        }
    }
    EXPECT_EQ(inserted, QStringList(password.size(), QString(marks[0])));
    EXPECT_EQ(removed, QStringList(2, QString(marks[0])));
    // The caret and the selection were told as they moved.
    const auto hasEvent = [&](const QString& type) {
        return std::any_of(told.begin(), told.end(), [&](const QJsonObject& event) { return event["type"] == type; });
    };
    EXPECT_TRUE(hasEvent("object:text-caret-moved"));
    EXPECT_TRUE(hasEvent("object:text-selection-changed"));
}

TEST(AccessibilityOnDesktop, ScrollsEachControlThatTakesTheFocusIntoViewAllRoundAScrolledWindow)
{
    startServices({"accessibility-bus"});
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});

    // From the About page down its scrolled pane, out through its footer and its pages, and in again at the fan,
    // which stands above the pane and is drawn over it.
    openPaneWithTheKeyboard("About");
    const QStringList stops = expectEachFocusInView("About", "Tab", 24);
    EXPECT_EQ(stops.count("Dovan leaf"), 2) << stops.join(", ").toStdString();
    // Each app of the list is one stop, whose icon beside it is for the pointer alone.
    EXPECT_TRUE(stops.contains("Get Tremlow") && !stops.contains("Tremlow")) << stops.join(", ").toStdString();

    // The acknowledgements, a list longer than their window, in from Back both ways.
    const QJsonObject credits = controlNamed(treeOfWindow("About"), "Credits");
    ASSERT_FALSE(credits.isEmpty());
    click(extentsOf(credits).center());
    ASSERT_TRUE(settledWindow("Dovan Credits").isValid());
    ASSERT_TRUE(eventually([] {
        xdotool({"key", "--clearmodifiers", "Tab"});
        return focusedControlOf("Dovan Credits").control["name"] == "Open Source Acknowledgments";
    }));
    pressKey("space");
    ASSERT_TRUE(eventually([] { return focusedControlOf("Dovan Credits").control["name"] == "Back"; }));
    for (const QString key : {"Tab", "shift+Tab"}) {
        const QStringList packages = expectEachFocusInView("Dovan Credits", key, 20);
        EXPECT_TRUE(packages.contains("Qt 6") && packages.contains("Back")) << packages.join(", ").toStdString();
    }
}

TEST(ScreenReaderOnDesktop, ReturnPressesTheButtonThatAWindowOpensWithTheFocusOn)
{
    ScreenReader reader;
    const RunningDovan program;
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    // What's New opens on its first page, with the focus on its way forward.
    ASSERT_TRUE(reader.says({"What’s New", "dialog"})) << reader.transcript();
    ASSERT_TRUE(reader.says({"Next", "push button"})) << reader.transcript();
    pressKey("Return");
    EXPECT_TRUE(eventually([] {
        const QJsonObject notes = treeOfWindow("What’s New");
        return !findNode(notes, "label", "Page 2 of 2").isEmpty()
            && focusedControlOf("What’s New").control["name"] == "Done";
    }));
    pressKey("Return");
    EXPECT_TRUE(eventually([] { return windowGeometries("^What’s New$").isEmpty(); }));

    // The sheet of a custom icon opens with the focus on its first Select Image….
    openPaneWithTheKeyboard("Style");
    ASSERT_TRUE(reader.says({"Style", "page tab"})) << reader.transcript();
    for (const char* key : {"Tab", "Tab", "Left"})
        pressKey(key);
    ASSERT_TRUE(reader.says({"Add Custom", "radio button"})) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(reader.says({"Add your own icon", "dialog"})) << reader.transcript();
    ASSERT_TRUE(reader.says({"Select Inactive icon image", "push button"})) << reader.transcript();
    pressKey("Return");
    EXPECT_TRUE(reader.says({"Select Inactive icon image", "dialog"})) << reader.transcript();
    EXPECT_FALSE(windowGeometries("^Select Inactive icon image$").isEmpty());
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
        // The durations' three groups are one choice, so one stop, at the chosen duration.
        {"Other duration options", "Indefinite", "selected", "radio button"},
    };
    for (const auto& words : awakeControls) {
        pressKey("Tab");
        EXPECT_TRUE(reader.says(words)) << words.join(' ').toStdString() << "\n" << reader.transcript();
    }
    // The arrows go on from one group into the next, which is named as they come into it; Space chooses, and Tab goes
    // on past all of them, and back to the new choice.
    const std::pair<const char*, QStringList> keys[] = {
        {"Left", {"Duration in hours", "12", "not selected", "radio button"}},
        {"Left", {"8", "not selected", "radio button"}},
        {"space", {"selected"}},
        {"Tab", {"What is Dovan?", "push button"}},
        {"shift+Tab", {"Duration in hours", "8", "selected", "radio button"}},
    };
    for (const auto& [key, words] : keys) {
        pressKey(key);
        EXPECT_TRUE(reader.says(words)) << key << " " << words.join(' ').toStdString() << "\n" << reader.transcript();
    }
}

TEST(ScreenReaderOnDesktop, SpeaksEachGroupOfChoicesAsOneStopWithTheArrowsInsideIt)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    const struct {
        QString pane;
        /// From the pane's page, past the pages after it.
        int tabs;
        /// Tab comes to the chosen one, in its named group.
        QStringList chosen;
        /// Right goes to the next.
        QStringList next;
        /// Tab goes on past the rest of the group.
        QStringList after;
    } groups[] = {
        {"Start",
         5,
         {"Activation button", "Right-click", "selected", "radio button"},
         {"Left-click", "not selected", "radio button"},
         {"Record Shortcut", "push button"}},
        {"Style",
         2,
         {"Menu bar icon style", "Dovan", "selected", "radio button"},
         {"Leaf", "not selected", "radio button"},
         {"Typography", "System", "selected", "radio button"}},
    };
    for (const auto& [pane, tabs, chosen, next, after] : groups) {
        openPaneWithTheKeyboard(pane);
        ASSERT_TRUE(reader.says({pane, "page tab"})) << reader.transcript();
        for (int press = 0; press < tabs; ++press)
            pressKey("Tab");
        EXPECT_TRUE(reader.says(chosen)) << chosen.join(' ').toStdString() << "\n" << reader.transcript();
        pressKey("Right");
        EXPECT_TRUE(reader.says(next)) << next.join(' ').toStdString() << "\n" << reader.transcript();
        pressKey("Tab");
        EXPECT_TRUE(reader.says(after)) << after.join(' ').toStdString() << "\n" << reader.transcript();
    }
    // Back into a group, the keys come to its chosen one again, whichever they left it from; the arrows go round.
    pressKey("shift+Tab");
    EXPECT_TRUE(reader.says({"Dovan", "selected", "radio button"})) << reader.transcript();
    pressKey("Left");
    EXPECT_TRUE(reader.says({"Add Custom", "not selected", "radio button"})) << reader.transcript();
    // Choosing one is heard at once.
    pressKey("Tab");
    EXPECT_TRUE(reader.says({"Typography", "System", "selected"})) << reader.transcript();
    pressKey("Right");
    EXPECT_TRUE(reader.says({"OpenDyslexic", "not selected", "radio button"})) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"space", "selected"})) << reader.transcript();
    EXPECT_TRUE(eventually([] { return storedPreference("dev.brenvale.dovan.typography") == "OpenDyslexic-Regular"; }));
    // And the footer still comes after the group, whichever of it is the stop now.
    pressKey("Tab");
    EXPECT_TRUE(reader.says({"What is Dovan?", "push button"})) << reader.transcript();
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
    // The status beside it, which the dial changes, is said after the dial's own state, each time.
    pressKey("space");
    EXPECT_TRUE(reader.says({"space", "pressed", "Dovan is inactive, Deep Control paused"})) << reader.transcript();
    EXPECT_TRUE(eventually([] { return storedPreference("deepAwakeEnabled") == true; }));
    pressKey("space");
    EXPECT_TRUE(reader.says({"space", "not pressed", "Deep Control off"})) << reader.transcript();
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
    // Its first page is read as the next ones are, heading and text, and only once.
    const QString firstText = "Play original Dovan-themed games";
    EXPECT_TRUE(reader.says({"Dovan Arcade.", firstText})) << reader.transcript();
    EXPECT_EQ(reader.said.filter(firstText).size(), 1) << reader.transcript();
    // Each page turned is read, heading and text, while the focus stays on the button that turned it, whose new name
    // comes after.
    const QStringList lastPage{"Take a coffee break.", "Catch coffee or set off on Dovan Companion 2’s long delivery.",
                               "Done."};
    pressKey("space");
    EXPECT_TRUE(reader.says(lastPage)) << reader.transcript();
    pressKey("shift+Tab");
    ASSERT_TRUE(reader.says({"Previous", "push button"})) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"Dovan Arcade.", "Play original Dovan-themed games", "Next", "push button"}))
        << reader.transcript();
    EXPECT_TRUE(reader.tabsTo({"Close", "push button"}, 3)) << reader.transcript();
    pressKey("Escape");
    EXPECT_TRUE(eventually([] { return windowGeometries("^What’s New$").isEmpty(); }));
    // Keys pressed before the screen reader has come back to the window go unechoed.
    ASSERT_TRUE(reader.says({"About", "frame"})) << reader.transcript();

    ASSERT_TRUE(reader.tabsTo({"Versions", "push button"}, 12)) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(reader.says({"Versions", "frame"})) << reader.transcript();
    EXPECT_TRUE(reader.says({"Show the notes of release 2.3.0", "push button"})) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"Next", "push button"})) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says(lastPage)) << reader.transcript();
    EXPECT_TRUE(reader.tabsTo({"Close", "push button"}, 4)) << reader.transcript();
    // Escape goes back to the list, as Back does, and from there closes the window.
    pressKey("Escape");
    EXPECT_TRUE(reader.says({"Show the notes of release 2.3.0", "push button"})) << reader.transcript();
    EXPECT_FALSE(windowGeometries("^Versions$").isEmpty());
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

/// Down reads each of the lines in turn, and nothing said is longer than a line or two of text: a long text is read
/// as a text viewer's is, not as one utterance.
void expectReadLineByLine(ScreenReader& reader, const QStringList& lines)
{
    for (const auto& line : lines) {
        pressKey("Down");
        EXPECT_TRUE(reader.says({line})) << "Down to " << line.toStdString() << "\n" << reader.transcript();
    }
    const auto longest = std::max_element(reader.said.begin(), reader.said.end(),
                                          [](const auto& one, const auto& other) { return one.size() < other.size(); });
    EXPECT_LT(longest->size(), 200) << longest->toStdString();
}

TEST(ScreenReaderOnDesktop, ReadsALicenceLineByLine)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    ASSERT_TRUE(settledWindow("About").isValid());
    ASSERT_TRUE(reader.says({"About", "page tab"})) << reader.transcript();
    ASSERT_TRUE(reader.tabsTo({"Credits", "push button"}, 12)) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(reader.says({"Dovan Credits", "frame"})) << reader.transcript();
    // Back from the first control to the legal pages, which come last.
    ASSERT_TRUE(reader.says({"link"})) << reader.transcript();
    for (const char* key : {"shift+Tab", "shift+Tab"})
        pressKey(key);
    ASSERT_TRUE(reader.says({"Open Source Acknowledgments", "push button"})) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(reader.says({"Back", "push button"})) << reader.transcript();
    const QJsonObject package = controlNamed(treeOfWindow("Dovan Credits"), "QCoro");
    ASSERT_FALSE(package.isEmpty());
    click(extentsOf(package).center());

    // The licence opens with the keys in it, is introduced by its name, and is read a line at a time, not all at once.
    ASSERT_TRUE(reader.says({"QCoro", "read only text", "Format:"})) << reader.transcript();
    expectReadLineByLine(reader,
                         {
                             "Upstream-Name: QCoro",
                             "Upstream-Contact: Daniel Vrátil <dvratil@kde.org>",
                             "Source: https://qcoro.github.io",
                             "blank",
                             "Files: *",
                         });
}

TEST(ScreenReaderOnDesktop, ReadsTheCompanionTutorialFromItsHeadingAndClosesItWithReturn)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    openPaneWithTheKeyboard("Start");
    ASSERT_TRUE(reader.says({"Start", "page tab"})) << reader.transcript();
    ASSERT_TRUE(reader.tabsTo({"Companion Tutorial", "push button"}, 40)) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"Companion Tutorial", "dialog", "Scan with iPhone", "Dovan for iOS", "heading"}))
        << reader.transcript();
    const QJsonObject tutorial = treeOfWindow("Companion Tutorial");
    expectFocusOnlyOnNamedControls(tutorial);
    expectEveryControlNamedApartAndInPlace(tutorial);
    pressKey("Return");
    EXPECT_TRUE(eventually([] { return windowGeometries("^Companion Tutorial$").isEmpty(); }));
}

TEST(ScreenReaderOnDesktop, StepsThroughTheExplainerWithTheFocusOnEachNewStepsTitle)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.onboarding.state", "pending"}});
    ASSERT_TRUE(reader.says({"What is Dovan?", "dialog"})) << reader.transcript();
    EXPECT_TRUE(reader.says({"Step 1 of 4: What Dovan does", "heading"})) << reader.transcript();
    // And the rest of the step, each point down to the shortest, once: after the title, or before it where the sheet
    // takes a moment to settle as the active window.
    const QStringList firstStep{"Dovan keeps your system awake", "Prevents sleep", "Prevents display dimming",
                                "Optional timer"};
    EXPECT_TRUE(eventually([&] {
        reader.said.append(reader.heard());
        return std::ranges::all_of(firstStep,
                                   [&](const QString& point) { return reader.said.join('\n').count(point) == 1; });
    })) << reader.transcript();
    const QJsonObject explainer = treeOfWindow("What is Dovan?");
    expectEveryControlNamedApartAndInPlace(explainer);
    expectFocusOnlyOnNamedControls(explainer);

    // Return presses Next, the default button, while the focus is on the title; Escape steps back. Each step is read
    // from its title on, to its last point.
    const struct {
        const char* key;
        QStringList words;
    } steps[] = {
        {"Return", {"Step 2 of 4: Companion App", "heading", "Dovan for iOS connects", "Perfect for remote iPhone"}},
        {"Return", {"Step 3 of 4: When to use it", "heading", "Use Dovan when", "Meetings and remote sessions"}},
        {"Escape", {"Step 2 of 4: Companion App", "heading", "Dovan for iOS connects", "Perfect for remote iPhone"}},
    };
    for (const auto& [key, words] : steps) {
        pressKey(key);
        EXPECT_TRUE(reader.says(words)) << words.first().toStdString() << "\n" << reader.transcript();
    }
    pressKey("Tab");
    EXPECT_TRUE(reader.says({"Learn more", "push button"})) << reader.transcript();

    // The last step sends the keys on to Deep Control's dial in the settings, not back to where they were.
    for (const char* key : {"shift+Tab", "Return", "Return"})
        pressKey(key);
    EXPECT_TRUE(
        reader.says({"Step 4 of 4: Deep Control (optional)", "heading", "Deep Control keeps you from going idle"}))
        << reader.transcript();
    pressKey("Tab");
    ASSERT_TRUE(reader.says({"Open Deep Control", "push button"})) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"Deep", "frame", "Deep Control", "toggle button"})) << reader.transcript();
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
    // The guide to the controls comes into the same window, and is read out whole: each control, its keys and what
    // it does, down to the last.
    ASSERT_TRUE(reader.tabsTo({"Controls", "push button"}, 4)) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says(
        {"Controls.", "D-pad.", "Arrow keys or W, A, S, D.", "Menu.", "Escape or the toolbar Pause action"}))
        << reader.transcript();
    // Then it comes to the list that has the focus. A Tab pressed before that would be answered, as it would seem,
    // by the list's name, while the focus had gone on to Back.
    EXPECT_TRUE(reader.says({"Controls", "panel"})) << reader.transcript();
    ASSERT_TRUE(reader.tabsTo({"Back", "push button"}, 1)) << reader.transcript();
    pressKey("space");
    EXPECT_TRUE(reader.says({"Controls", "push button"})) << reader.transcript();
    EXPECT_TRUE(reader.tabsTo({"Continue", "push button"}, 8)) << reader.transcript();
    // The game goes on, and the focus comes back to a control of its page.
    pressKey("space");
    EXPECT_TRUE(reader.says({"Dovan Companion", "frame", "push button"})) << reader.transcript();
}

TEST(ScreenReaderOnDesktop, SaysEachNewCompanionStatusAndWhyDeepUnlockRefusesAPassword)
{
    ScreenReader reader;
    qputenv("LOGIN_PASSWORD", "correct horse battery");
    startServices({"avahi", "keychain", "logind", "notifications", "login-password"});
    qunsetenv("LOGIN_PASSWORD");
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    openPaneWithTheKeyboard("Start");
    ASSERT_TRUE(reader.says({"Start", "page tab"})) << reader.transcript();
    ASSERT_TRUE(reader.tabsTo({"Set Up Companion App", "push button"}, 12)) << reader.transcript();

    // The button that takes the pressed one's place takes the focus, and each status is said as it comes: the
    // service waiting, a companion found, and gone again once it has been let in.
    pressKey("space");
    EXPECT_TRUE(reader.says({"Disable Companion", "push button", "Starting companion service", "Ready for pairing"}))
        << reader.transcript();
    const QTemporaryDir phone;
    QProcess pairing;
    pairing.start(programPath("dovan-companion"), {"pair", phone.path(), "--name", "Ada's phone"});
    EXPECT_TRUE(reader.says({"Connected to 1 companion device"})) << reader.transcript();
    ASSERT_TRUE(reader.says({"alert", "Pairing Request", "Deny pairing", "push button"})) << reader.transcript();
    pressKey("shift+Tab");
    ASSERT_TRUE(reader.says({"Allow pairing", "push button"})) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(eventually([&] { return pairing.state() == QProcess::NotRunning; }, std::chrono::seconds(60)));
    ASSERT_EQ(pairing.exitCode(), 0) << pairing.readAllStandardError().toStdString();
    EXPECT_TRUE(reader.says({"Ready for pairing"})) << reader.transcript();

    // With a companion paired, Deep Unlock can be set up; a wrong password is refused, and the reason is said after
    // the field that takes the focus back.
    openPaneWithTheKeyboard("Deep");
    ASSERT_TRUE(reader.says({"Deep", "page tab"})) << reader.transcript();
    ASSERT_TRUE(reader.tabsTo({"Set up Deep Unlock", "push button"}, 6)) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(reader.says({"Deep Unlock", "dialog", "Login password", "password text"})) << reader.transcript();
    xdotool({"type", "--delay", "50", "wrong"});
    for (const char* button : {"Cancel", "Enable Deep Unlock"}) {
        pressKey("Tab");
        ASSERT_TRUE(reader.says({button, "push button"})) << reader.transcript();
    }
    pressKey("space");
    EXPECT_TRUE(reader.says({"Login password", "password text", "Check your login password and try again."}))
        << reader.transcript();
}

TEST(ScreenReaderOnDesktop, PressesEachArcadeButtonByKeyboardAndComesBackToTheGame)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    ASSERT_TRUE(settledWindow("About").isValid());
    ASSERT_TRUE(reader.says({"About", "frame"})) << reader.transcript();
    ASSERT_TRUE(reader.tabsTo({"Dovan Arcade", "push button"}, 40)) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(reader.says({"Dovan Arcade", "frame", "Davuzo Zerod", "radio button"})) << reader.transcript();

    // The credits are a page that Return opens and Escape leaves, as Back does.
    pressKey("shift+Tab");
    ASSERT_TRUE(reader.says({"Credits & Licenses", "push button"})) << reader.transcript();
    pressKey("Return");
    // The licence takes the focus, as it does when the mouse opens the page, wherever the window's name has gone.
    FocusedControl focused;
    EXPECT_TRUE(eventually([&] {
        QList<QJsonObject> holders;
        focused = {};
        findFocused(accessibilityTree(), holders, focused);
        return focused.control["name"].toString().endsWith("License");
    })) << QJsonDocument(focused.control).toJson().toStdString();
    // And is heard as it is after a click, by its name, as a text that is read, not written.
    EXPECT_TRUE(reader.says({"return", "mGBA 0.10 License", "read only text"})) << reader.transcript();
    pressKey("Escape");
    EXPECT_TRUE(reader.says({"Credits & Licenses", "push button"})) << reader.transcript();

    // The game's screen has the keys; Tab goes round the toolbar and Back to it again, and Return and Space press
    // the buttons on the way.
    pressKey("Tab");
    ASSERT_TRUE(reader.says({"Davuzo Zerod", "radio button"})) << reader.transcript();
    pressKey("Return");
    ASSERT_TRUE(reader.says({"Game screen", "image", "Escape pauses"})) << reader.transcript();
    const std::pair<QString, const char*> buttons[] = {{"Controls", "Return"}, {"Pause", "space"}};
    for (const auto& [button, key] : buttons) {
        pressKey("Tab");
        ASSERT_TRUE(reader.says({button, "push button"})) << reader.transcript();
        pressKey(key);
        EXPECT_TRUE(reader.says({button == "Pause" ? "Paused" : button, "dialog"})) << key << "\n"
                                                                                    << reader.transcript();
        pressKey("Escape");
        EXPECT_TRUE(reader.says({button, "push button"})) << reader.transcript();
    }
    pressKey("Tab");
    EXPECT_TRUE(reader.says({"Back", "push button"})) << reader.transcript();
    pressKey("Tab");
    EXPECT_TRUE(reader.says({"Game screen", "image"})) << reader.transcript();
    pressKey("shift+Tab");
    ASSERT_TRUE(reader.says({"Back", "push button"})) << reader.transcript();
    pressKey("Return");
    EXPECT_TRUE(reader.says({"Davuzo Zerod", "radio button"})) << reader.transcript();
    EXPECT_TRUE(eventually([] { return !windowGeometries("^Dovan Arcade$").isEmpty(); }));
}

TEST(ScreenReaderOnDesktop, ReadsTheArcadesLicenceLineByLine)
{
    ScreenReader reader;
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    ASSERT_TRUE(settledWindow("About").isValid());
    ASSERT_TRUE(reader.says({"About", "frame"})) << reader.transcript();
    ASSERT_TRUE(reader.tabsTo({"Dovan Arcade", "push button"}, 40)) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(reader.says({"Dovan Arcade", "frame"})) << reader.transcript();
    const QJsonObject credits = controlNamed(treeOfWindow("Dovan Arcade"), "Credits & Licenses");
    ASSERT_FALSE(credits.isEmpty());
    click(extentsOf(credits).center());

    // The licence opens with the keys in it, is introduced by its name, and is read a line at a time, not all at once.
    ASSERT_TRUE(reader.says({"mGBA 0.10 License", "read only text", "mGBA"})) << reader.transcript();
    expectReadLineByLine(reader,
                         {
                             "Copyright © 2013–2022 Jeffrey Pfau",
                             "blank",
                             "mGBA is distributed under the Mozilla Public License",
                             "code is at https://github.com/mgba-emu/mgba.",
                             "blank",
                             "mGBA includes blip_buf",
                         });
}

TEST(ArcadeOnDesktop, ThePauseSheetHoldsItsNotesWithinTheSmallestWindowInTheWidestFace)
{
    // With no sound service, the game plays on without sound, and the pause menu says so beneath its rows.
    startServices({"accessibility-bus"});
    const RunningDovan program(
        {{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}, {"dev.brenvale.dovan.typography", "OpenDyslexic-Regular"}});
    ASSERT_EQ(dovan({"open-pane", "about"}).exitCode, 0);
    const QRect about = settledWindow("About");
    ASSERT_TRUE(about.isValid());
    // Its button is the last of the pane, below what the window shows at first.
    xdotool({"mousemove", QString::number(about.center().x()), QString::number(about.center().y())});
    xdotool({"click", "--repeat", "30", "--delay", "20", "5"});
    const QJsonObject opener = controlNamed(treeOfWindow("About"), "Dovan Arcade");
    ASSERT_FALSE(opener.isEmpty());
    click(extentsOf(opener).center());
    ASSERT_TRUE(settledWindow("Dovan Arcade").isValid());
    xdotool({"search", "--name", "^Dovan Arcade$", "windowsize", "100", "100"});
    const QRect arcade = settledWindow("Dovan Arcade");
    EXPECT_EQ(arcade.size(), QSize(560, 480));

    // The chosen game's cover has the keys, and Return plays it.
    pressKey("Return");
    const QJsonObject pause = findFirst(treeOfWindow("Dovan Companion: Davuzo Zerod"), [](const QJsonObject& node) {
        return controlRoles.contains(node["role"].toString()) && node["name"] == "Pause";
    });
    ASSERT_FALSE(pause.isEmpty());
    click(extentsOf(pause).center());

    const QRect sheet = settledWindow("Paused");
    ASSERT_TRUE(sheet.isValid());
    EXPECT_TRUE(arcade.contains(sheet)) << "the sheet reaches out of its window";
    // The output may still be tried as the sheet opens; the note comes once it has failed.
    QJsonObject note;
    ASSERT_TRUE(eventually([&] {
        note = findNode(treeOfWindow("Paused"), "label", "Sound is unavailable on the current audio output.");
        return !note.isEmpty();
    }));
    EXPECT_TRUE(sheet.contains(extentsOf(note))) << "the note is cut off";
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
    ASSERT_TRUE(reader.says({"alert", "Pairing Request", "Allow Dovan for iOS Pairing?", "Verify this pairing code"}))
        << reader.transcript();
    EXPECT_TRUE(reader.says({"Deny", "push button"})) << reader.transcript();
    expectEveryControlNamedApartAndInPlace(treeOfWindow("Pairing Request"));
    pressKey("shift+Tab");
    EXPECT_TRUE(reader.says({"Allow", "push button"})) << reader.transcript();
    pressKey("space");
    ASSERT_TRUE(eventually([&] { return pairing.state() == QProcess::NotRunning; }, std::chrono::seconds(60)));
    EXPECT_EQ(pairing.exitCode(), 0) << pairing.readAllStandardError().toStdString();
}

} // namespace
