/*
 * Exercises the foundation controls and the services behind them by sending real clicks and keys,
 * rendering to images, and measuring laid-out text. Tests that depend on keyboard focus first
 * activate their window and wait for it, and tests of sheets let the event loop run before they
 * look, since showing and replacing happen there. The typography tests go through one shared
 * object, so the test that points it at a store of its own has to point it back. The remaining
 * tests cover tinting, bundled fonts with their licences, and the order of launch tasks.
 */
#include "Platform/preferences/PreferenceStore.h"
#include "Quillox/foundation/controls/CardButton.h"
#include "Quillox/foundation/controls/ReadingText.h"
#include "Quillox/foundation/controls/SegmentedPicker.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/design/AppFontRegistrar.h"
#include "Quillox/foundation/design/Images.h"
#include "Quillox/foundation/design/Typography.h"
#include "Quillox/foundation/launch/LaunchTask.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace quillox;

namespace {

TEST(SegmentedPicker, ReportsEveryPickEvenOfTheSelectedSegmentAndCanBeCleared)
{
    SegmentedPicker picker({{5, "5"}, {10, "10"}, {15, "15"}});
    picker.show();
    QSignalSpy picks(&picker, &SegmentedPicker::picked);
    // A new picker has no selection; the empty optional is distinct from any segment's value.
    EXPECT_FALSE(picker.selection());

    QTest::mouseClick(picker.segment(10), Qt::LeftButton);
    QTest::mouseClick(picker.segment(10), Qt::LeftButton);
    // The second click lands on a segment that is already selected and must still be reported, so
    // two clicks give two signals.
    ASSERT_EQ(picks.size(), 2);
    EXPECT_EQ(picks.at(1).at(0).toInt(), 10);
    EXPECT_EQ(picker.selection(), 10);
    EXPECT_TRUE(picker.segment(10)->isChecked());

    // Clearing from code unchecks the segment but reports no pick, so the count below stays at 2.
    picker.setSelection(std::nullopt);
    EXPECT_FALSE(picker.selection());
    EXPECT_FALSE(picker.segment(10)->isChecked());
    EXPECT_EQ(picks.size(), 2);
}

TEST(ReadingText, MovesItsCaretByParagraphWithControlAndTheArrowKeys)
{
    // Paragraphs here are runs of lines parted by one or more blank lines, and the line holding a
    // single space parts them too. "First line" and "still the first" are one paragraph, so Down
    // must pass over the second of them.
    ReadingText text("Title\n\nFirst line\nstill the first\n\n\nSecond\n \nLast", "Licence");
    const auto lineAtCaret = [&] { return text.textCursor().block().text(); };
    // The fourth Down has no further paragraph to go to and moves on within "Last", so the first
    // Up returns to the start of that line before the next one reaches "Second". At the top, Up
    // stays on "Title".
    const std::pair<Qt::Key, QString> presses[] = {
        {Qt::Key_Down, "First line"}, {Qt::Key_Down, "Second"}, {Qt::Key_Down, "Last"},
        {Qt::Key_Down, "Last"},       {Qt::Key_Up, "Last"},     {Qt::Key_Up, "Second"},
        {Qt::Key_Up, "First line"},   {Qt::Key_Up, "Title"},    {Qt::Key_Up, "Title"},
    };
    for (const auto& [key, line] : presses) {
        QTest::keyClick(&text, key, Qt::ControlModifier);
        EXPECT_EQ(lineAtCaret(), line) << (key == Qt::Key_Down ? "down to " : "up to ") << line.toStdString();
    }
    // From inside a paragraph, up goes to its start first; with Shift, the way is selected.
    text.moveCursor(QTextCursor::End);
    // From the end, one step left puts the caret between "s" and "t", so the way back to the start
    // of the paragraph selects "Las".
    QTest::keyClick(&text, Qt::Key_Left);
    QTest::keyClick(&text, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text.textCursor().selectedText(), "Las");
}

TEST(SegmentedPicker, IsOneStopOfTheKeyboardWithTheArrowsGoingRoundItsSegments)
{
    QWidget window;
    auto* before = new QPushButton("Before", &window);
    auto* picker = new SegmentedPicker({{5, "5"}, {10, "10"}, {15, "15"}, {30, "30"}});
    picker->setParent(&window);
    auto* after = new QPushButton("After", &window);
    // A button's default focus policy comes from the platform's style, so it is set here to make
    // both buttons Tab stops wherever the test runs.
    for (QWidget* stop : {static_cast<QWidget*>(before), static_cast<QWidget*>(after)})
        stop->setFocusPolicy(Qt::TabFocus);
    // The selection is made before the spy exists, so the spy counts what the keys do and nothing
    // else.
    picker->setSelection(10);
    // With 30 off, Right from 15 goes round to 5, and Left from 5 goes round to 15.
    picker->segment(30)->setEnabled(false);
    QSignalSpy picks(picker, &SegmentedPicker::picked);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();

    // Tab comes to the selected segment and goes on past the others; the arrows go round, past one that is off.
    const std::pair<Qt::Key, QWidget*> presses[] = {
        {Qt::Key_Tab, picker->segment(10)},
        {Qt::Key_Tab, after},
        {Qt::Key_Backtab, picker->segment(10)},
        {Qt::Key_Right, picker->segment(15)},
        {Qt::Key_Right, picker->segment(5)},
        {Qt::Key_Left, picker->segment(15)},
        {Qt::Key_Up, picker->segment(10)},
        {Qt::Key_Down, picker->segment(15)},
        {Qt::Key_Tab, after},
    };
    for (const auto& [key, focused] : presses) {
        // Each key goes to whatever has the focus at that moment, as on a real keyboard, so each
        // row starts where the previous one ended.
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(QApplication::focusWidget(), focused) << QKeySequence(key).toString().toStdString();
    }
    EXPECT_EQ(picks.size(), 0) << "the arrows only move the focus";

    // Space chooses, and the choice is where Tab comes back to.
    QTest::keyClick(after, Qt::Key_Backtab);
    // Shift+Tab has come back to 10, which is still selected although the arrows had last been on
    // 15. Right then moves to 15, and Space picks it.
    QTest::keyClick(picker->segment(10), Qt::Key_Right);
    QTest::keyClick(picker->segment(15), Qt::Key_Space);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.at(0).at(0).toInt(), 15);
    QTest::keyClick(picker->segment(15), Qt::Key_Tab);
    QTest::keyClick(after, Qt::Key_Backtab);
    // The Tab stop has moved from 10 to 15 along with the selection.
    EXPECT_EQ(QApplication::focusWidget(), picker->segment(15));
}

TEST(CardButton, ShowsTheKeyboardFocusEvenWhereItsBorderIsTheAccent)
{
    // Compares by the summed difference of the three channels, so slight blending at edges still
    // counts as the accent: 7 off in each channel gives 21 and passes, 8 in each gives 24 and does
    // not.
    const auto isAccent = [](QRgb pixel) {
        const QColor accent = Color::accent.resolved();
        return std::abs(qRed(pixel) - accent.red()) + std::abs(qGreen(pixel) - accent.green())
            + std::abs(qBlue(pixel) - accent.blue())
            < 24;
    };
    // The accent border is the hard case, since a ring in the same colour could vanish into it.
    for (const Color border : {Color::separator, Color::accent}) {
        QWidget window;
        auto* card = new CardButton("Card", {Color::card, border, 12, 2});
        card->setParent(&window);
        // The card is 160 wide, so the column at x = 80 read below runs through the middle of its
        // top edge, away from the rounded corners.
        card->setGeometry(0, 0, 160, 80);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // This picture has to be taken before Tab moves the focus; it is what the focused one is
        // compared with.
        const QImage unfocused = card->grab().toImage();
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(card->hasFocus());
        const QImage focused = card->grab().toImage();

        // Down from the middle of the top edge, the ring must bring the accent where there was none.
        bool isSeen = false;
        // A row counts if it is the accent now and was not before, so an accent border that was
        // there all along cannot pass for the ring.
        for (int y = 0; y < 12; ++y)
            isSeen = isSeen || (isAccent(focused.pixel(80, y)) && !isAccent(unfocused.pixel(80, y)));
        EXPECT_TRUE(isSeen) << (border == Color::accent ? "on an accent border" : "on a plain border");
    }
}

TEST(Images, TintingKeepsTheShapeAtEveryScale)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // One half-transparent pixel in an otherwise clear image shows both things at once: clear
    // pixels stay clear, and partial alpha is kept while the colour is replaced.
    image.setPixelColor(7, 7, QColor(10, 20, 30, 128));
    // Pixel coordinates do not change with the ratio, so (7, 7) is still the last corner. A tint
    // that painted in logical units without allowing for the ratio would miss or misplace it.
    image.setDevicePixelRatio(2);
    const QImage result = tinted(image, QColor(0, 122, 255));
    EXPECT_EQ(result.devicePixelRatio(), 2);
    EXPECT_EQ(result.pixelColor(0, 0).alpha(), 0);
    const QColor corner = result.pixelColor(7, 7);
    // The small tolerances leave room for rounding in a half-transparent pixel.
    EXPECT_NEAR(corner.alpha(), 128, 1);
    EXPECT_NEAR(corner.blue(), 255, 2);
    EXPECT_NEAR(corner.red(), 0, 2);
}

TEST(Typography, EveryViewFollowsTheStoredChoiceAsItChanges)
{
    platform::PreferenceStore preferences;
    const QString key = "sample.typography";
    preferences.set(key, "Lexend-Regular");
    // The shared typography now reads from a store that lives only as long as this test.
    Typography::shared().follow(preferences, key);
    QWidget headline;
    appTypography(&headline, TextStyle::headline);
    QWidget fixed;
    appTypography(&fixed, TextStyle::body, AppTypographyFont::atkinsonHyperlegibleNext);
    EXPECT_EQ(headline.font().family(), "Lexend");
    // The stored name ends in "Regular", but it chooses the family; the weight still comes from
    // the headline style.
    EXPECT_GE(headline.font().weight(), QFont::DemiBold);

    // The widgets exist already and are not touched again, so their fonts must change as the value
    // is stored, with no event loop in between.
    preferences.set(key, "OpenDyslexic-Regular");
    EXPECT_EQ(headline.font().family(), AppFontRegistrar::familyName(AppTypographyFont::openDyslexic));
    // A view given a family of its own does not follow the stored choice.
    EXPECT_EQ(fixed.font().family(), "Atkinson Hyperlegible Next");

    // A stored name that matches no known font falls back to the system's.
    preferences.set(key, "Comic-Regular");
    EXPECT_EQ(Typography::shared().family(), AppTypographyFont::system);
    EXPECT_NE(headline.font().family(), AppFontRegistrar::familyName(AppTypographyFont::openDyslexic));
    // Must come last: the shared object outlives the local store, and later tests use it.
    Typography::shared().follow(platform::PreferenceStore::standard(), key);
}

/// The families in which the text is drawn, in order.
QStringList drawingFamilies(const QString& text, const QFont& font)
{
    // A layout is used because it resolves fallback fonts: where the font lacks a character, the
    // glyphs come in a separate run with the font that really draws them. No width is set, so the
    // single line takes the whole text. Text whose digits came from Lexend and whose arrows came
    // from Inter would give "Lexend", "Inter".
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families.append(run.rawFont().familyName());
    families.removeDuplicates();
    return families;
}

TEST(Typography, EveryCharacterShownIsInTheChosenFamilyOrTheSansBehindIt)
{
    // Digits, and the other characters that Dovan shows beyond ASCII: its durations, arcade guide and texts.
    const QString shown = QString::fromUtf8("Version 2.3.0 (45) 01:23:45 \u221e \u2191 \u2193 \u2190 \u2192 "
                                            "\u2026 \u2019 \u00b7 \u201c\u201d \u2014 \u00d7 \u00a9");
    for (const auto family : allTypographyFonts) {
        // The system's family differs between machines, so there is no fixed name to expect.
        if (family == AppTypographyFont::system)
            continue;
        const QString chosen = AppFontRegistrar::familyName(family);
        // The styles differ in weight, and a weight may be drawn from another face, so each is
        // checked for gaps of its own.
        for (const TextStyle& style : {TextStyle::body, TextStyle::caption.medium(), TextStyle::headline}) {
            const QFont font = Typography::shared().font(style, family);
            for (const QString& drawnIn : drawingFamilies(shown, font)) {
                EXPECT_TRUE(drawnIn == chosen || drawnIn == "Inter")
                    << rawValue(family).toStdString() << " falls back to " << drawnIn.toStdString();
            }
            // Digits get no fallback at all, as a mixture would show in a running time.
            EXPECT_EQ(drawingFamilies("0123456789", font), QStringList{chosen}) << rawValue(family).toStdString();
        }
    }
}

TEST(Text, GivesOpenDyslexicsFiguresTheRoomThatItsLettersKeep)
{
    // Its figures fill their advance, so that without more room "8:00:45" runs together; other faces keep their own.
    const struct {
        // Both bounds are shares of the font's pixel size, so they hold at any size; two zeros
        // mean that no room is to be added.
        AppTypographyFont family;
        qreal leastRoom;
        qreal mostRoom;
    } cases[] = {
        {AppTypographyFont::openDyslexic, 0.1, 0.2},
        {AppTypographyFont::lexend, 0, 0},
        {AppTypographyFont::system, 0, 0},
    };
    const QString time = "8:00:45";
    for (const auto& [family, leastRoom, mostRoom] : cases) {
        for (const TextStyle& style : {TextStyle::body, TextStyle::body.monospacedDigits()}) {
            Text text(time, style);
            appTypography(&text, style, family);
            const QFont font = text.font();
            // The width without any added room. If this were 80 in a 20-pixel font and the label
            // asked for 93, the room would be (93 - 1 - 80) / 6 / 20 = 0.1.
            const qreal plain = QFontMetricsF(font).horizontalAdvance(time);
            // Six gaps, each beside a figure; the last figure is followed by none.
            const qreal room = (text.sizeHint().width() - 1 - plain) / (time.size() - 1) / font.pixelSize();
            EXPECT_GE(room, leastRoom - 0.02) << rawValue(family).toStdString();
            // Figures of equal width may be wider than the plain ones measured, so that style is
            // allowed 0.1 more at the top: up to 0.3 for OpenDyslexic and 0.1 for the others.
            EXPECT_LE(room, mostRoom + (style.hasMonospacedDigits ? 0.1 : 0.02)) << rawValue(family).toStdString();
        }
        // Buttons, segments and menus draw their labels so too.
        const QFont font = Typography::shared().font(TextStyle::body, family);
        const qreal labelRoom = (labelWidth(font, time) - QFontMetricsF(font).horizontalAdvance(time))
            / (time.size() - 1) / font.pixelSize();
        // The same range written as a middle and a reach: for 0.1 to 0.2 it is 0.15 give or take
        // 0.07, that is 0.08 to 0.22, and for the others 0 give or take 0.02.
        EXPECT_NEAR(labelRoom, (leastRoom + mostRoom) / 2, (mostRoom - leastRoom) / 2 + 0.02)
            << rawValue(family).toStdString();
    }
}

TEST(ReadingText, GivesOpenDyslexicsFiguresTheirRoomAsItsFontChanges)
{
    const QString time = "8:00:45";
    ReadingText text(time + "\n\n" + time, "Licence");
    text.resize(400, 200);
    text.show();
    // The room of one gap beside a figure, in shares of the font's size, on each line as laid out.
    const auto roomsOnLines = [&] {
        QList<qreal> rooms;
        // Measured on each call, because the font changes between calls.
        const qreal plain = QFontMetricsF(text.font()).horizontalAdvance(time);
        for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
            // The blank line between the two times has no gaps to measure and would give a
            // negative room.
            if (!block.text().isEmpty()) {
                // Called for its effect, not its result: it makes the document lay the block out,
                // without which there might be no line to read below.
                text.document()->documentLayout()->blockBoundingRect(block);
                const qreal width = block.layout()->lineAt(0).naturalTextWidth();
                rooms.append((width - plain) / (time.size() - 1) / text.font().pixelSize());
            }
        }
        return rooms;
    };
    // OpenDyslexic comes twice, with Lexend between, so the room must be taken away again and then
    // restored on text that is already there.
    const std::pair<AppTypographyFont, qreal> fonts[] = {{AppTypographyFont::openDyslexic, 0.16},
                                                         {AppTypographyFont::lexend, 0},
                                                         {AppTypographyFont::openDyslexic, 0.16}};
    for (const auto& [family, room] : fonts) {
        appTypography(&text, TextStyle::body, family);
        for (const qreal each : roomsOnLines())
            EXPECT_NEAR(each, room, 0.04) << rawValue(family).toStdString();
    }
}

TEST(Text, TellsWhenItsRoomCutsLinesOffButNotWhenItsLineLimitEndsThem)
{
    const QString sentence = "A long download, a presentation or a backup can finish while you are away.";
    Text free(sentence);
    // The same sentence at the same width, but allowed one line, so that what does not fit on it
    // is left out by choice.
    Text limited(sentence, TextStyle::body, Color::primary, {.lineLimit = 1});
    for (Text* text : {&free, &limited}) {
        // At the height that each label asks for itself, its permitted lines all fit and neither
        // is cut.
        text->resize(120, text->heightForWidth(120));
        EXPECT_FALSE(text->isCut());
        // One line's height is too little for the free text, which wraps at 120, but is all that
        // the limited one ever wanted.
        text->resize(120, text->fontMetrics().height());
    }
    EXPECT_TRUE(free.isCut());
    EXPECT_FALSE(limited.isCut());
}

TEST(Typography, TheBundledFamiliesLoadAndShipTheirLicences)
{
    for (const auto font : allTypographyFonts) {
        // Stored values are raw names, so each font, the system's included, must survive the way
        // there and back.
        EXPECT_EQ(typographyFontFromRawValue(rawValue(font)), font);
        if (font != AppTypographyFont::system) {
            EXPECT_FALSE(AppFontRegistrar::familyName(font).isEmpty()) << rawValue(font).toStdString();
        }
    }
    QStringList names;
    for (const auto& license : AppTypographyLicense::all()) {
        names.append(license.fontName);
        QFile file(license.licenseURL().toLocalFile());
        // Stops at a missing file, since reading it would say nothing about the licence.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << license.resourceName.toStdString();
        EXPECT_TRUE(file.readAll().contains("SIL OPEN FONT LICENSE")) << license.resourceName.toStdString();
    }
    // The order counts as well as the names.
    EXPECT_EQ(names, QStringList({"OpenDyslexic", "Lexend", "Atkinson Hyperlegible Next"}));
}

TEST(Sheet, ANewerSheetReplacesTheShownOne)
{
    QWidget window;
    window.resize(400, 300);
    QStringList dismissed;
    const auto sheetNamed = [&](const QString& name) {
        // The name is captured by value, because the callback runs long after this lambda has
        // returned; the list is captured by reference, to collect from all the sheets.
        return appReplacingSheet(&window, new QWidget, {.onDismiss = [&dismissed, name] { dismissed.append(name); }});
    };
    // Nothing shows, or is dismissed, before the window is there.
    sheetNamed("never shown");
    // The guarded pointer turns null when the sheet is destroyed, which is how the test later sees
    // that the first one is really gone.
    const QPointer first = sheetNamed("first");
    // The first request has been replaced by now, but a sheet that was never on view reports no
    // dismissal.
    EXPECT_TRUE(dismissed.isEmpty());
    window.show();
    ASSERT_TRUE(test::eventually([&] { return first && first->isVisible(); }));

    const QPointer second = sheetNamed("second");
    // The replacement takes effect in the event loop, so nothing is checked until that has run.
    test::settle();
    EXPECT_EQ(dismissed, QStringList{"first"});
    EXPECT_EQ(Sheet::attachedTo(&window), second);
    EXPECT_FALSE(first);

    QTest::keyClick(second, Qt::Key_Escape);
    test::settle();
    EXPECT_EQ(dismissed, QStringList({"first", "second"}));
    // Once the last sheet is dismissed, the window has none attached.
    EXPECT_FALSE(Sheet::attachedTo(&window));
}

TEST(Sheet, NarrowsToLieWithinItsWindowWhenItsContentCanAndTellsHowTallTheWindowMustBe)
{
    QWidget window;
    window.resize(400, 200);
    window.show();
    // Prefers 720 but sets no minimum width, so it can be narrowed to fit a window of 400.
    struct Wide : QWidget {
        QSize sizeHint() const override { return {720, 300}; }
    };
    auto* wide = new Wide;
    wide->setFixedHeight(300);
    const QPointer sheet = appReplacingSheet(&window, wide);
    ASSERT_TRUE(test::eventually([&] { return sheet && sheet->isVisible(); }));
    test::settle();
    EXPECT_LE(wide->width(), window.width());
    // Narrowing must not go too far: the content keeps more than 300 of the 400 available.
    EXPECT_GT(wide->width(), 300);
    // The window is 200 high and the content is fixed at 300, so the height reported must come
    // from the content and not from the window as it is.
    EXPECT_GE(sheet->fittingWindowHeight(), 300);

    // Content that cannot narrow keeps its width.
    auto* fixed = new QWidget;
    // Wider than the window on purpose: a fixed size wins over fitting inside.
    fixed->setFixedSize(500, 100);
    const QPointer other = appReplacingSheet(&window, fixed);
    ASSERT_TRUE(test::eventually([&] { return other && other->isVisible(); }));
    test::settle();
    EXPECT_EQ(fixed->width(), 500);
}

TEST(LaunchTaskRunner, RunsEachPhaseInOrderAndOnce)
{
    // Declared before the runner, because the steps that the runner owns hold a reference to this
    // list.
    QStringList ran;
    struct Step : LaunchTask {
        Step(QStringList& ran, QString name)
            : ran(ran)
            , stepName(std::move(name))
        {
        }
        QString name() const override { return stepName; }
        QString displayName() const override { return stepName; }
        void run() override { ran.append(stepName); }
        QStringList& ran;
        QString stepName;
    };
    LaunchTaskRunner runner;
    // The later phase is added first, which shows that the phase decides when a task runs; within
    // a phase, the order of adding does.
    runner.add(LaunchPhase::afterInterface, std::make_unique<Step>(ran, "later"));
    runner.add(LaunchPhase::beforeInterface, std::make_unique<Step>(ran, "fonts"));
    runner.add(LaunchPhase::beforeInterface, std::make_unique<Step>(ran, "defaults"));
    runner.run(LaunchPhase::beforeInterface);
    // The second run of the same phase must add nothing, or the list would hold four names.
    runner.run(LaunchPhase::beforeInterface);
    EXPECT_EQ(ran, QStringList({"fonts", "defaults"}));
    runner.run(LaunchPhase::afterInterface);
    EXPECT_EQ(ran.last(), "later");
}

} // namespace
