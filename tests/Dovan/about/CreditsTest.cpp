/*
 * Drives the credits pages as real widgets and feeds the package list reader with JSON. The page
 * tests press buttons by their labels and compare titles and visible texts, while addresses that
 * would be opened are collected in a list. The reader tests hold to one rule: a list is read whole
 * or comes back empty.
 */
#include "Dovan/about/DovanCreditsNavigationView.h"
#include "Dovan/about/DovanCreditsSettingsView.h"

#include "tests/support/OpenedUrls.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace dovan;

namespace {

TEST(Credits, LeaveOutEmptySectionsAndLinkOnlyRealAddresses)
{
    // Empty sections stand first and between filled ones, so the filter has to drop both and keep
    // the order of the rest. "Fourth" stays although its entry has no address, since only having
    // entries counts.
    const QList<DovanCreditsSection> all{
        {"First", {}}, {"Second", {{"A", "a", "https://a.example"}}}, {"Third", {}}, {"Fourth", {{"B", "b", ""}}}};
    QStringList titles;
    for (const auto& section : DovanCreditsSettingsView::shownSections(all))
        titles.append(section.title);
    EXPECT_EQ(titles, (QStringList{"Second", "Fourth"}));

    test::OpenedUrls opened;
    // Every row is clicked, link or not, so the single address expected at the end also proves
    // that the other three open nothing.
    for (const auto& [address, isLink] : {std::pair{"https://a.example/x", true},
                                          {"", false},
                                          {"javascript:alert(1)", false},
                                          {"not a url at all", false}}) {
        std::unique_ptr<QWidget> row(makeCreditEntryRow({"Name", "What", address}));
        row->show();
        // The kind of widget is the check: a linked entry comes as a button, and for any other row
        // the cast gives null.
        EXPECT_EQ(qobject_cast<QAbstractButton*>(row.get()) != nullptr, isLink) << address;
        QTest::mouseClick(row.get(), Qt::LeftButton);
    }
    EXPECT_EQ(opened.urls, QStringList{"https://a.example/x"});
}

TEST(Credits, WalkToALicenceAndBack)
{
    CreditsView credits;
    credits.resize(760, 420);
    credits.show();
    // Titles are gathered at every stop and compared once at the end, so a failure prints the
    // whole path walked.
    QStringList titles{credits.title()};
    EXPECT_FALSE(test::findButton(credits, "Back"));

    test::press(credits, "Open Source Acknowledgments");
    titles.append(credits.title());
    test::press(credits, "QCoro");
    titles.append(credits.title());
    const auto* text = credits.findChild<QWidget*>("DovanCreditsLicenseText");
    ASSERT_TRUE(text);
    EXPECT_TRUE(test::shownTexts(credits).join('\n').contains("Permission is hereby granted"));
    test::press(credits, "Back");
    titles.append(credits.title());
    test::press(credits, "Back");
    titles.append(credits.title());
    EXPECT_EQ(titles, (QStringList{"Credits", "Acknowledgments", "QCoro", "Acknowledgments", "Credits"}));

    test::press(credits, "Typography");
    // count() on the list matches whole strings, so a longer text that merely mentions the licence
    // adds nothing. Listing another font under this licence changes the 3.
    EXPECT_EQ(test::shownTexts(credits).count("SIL Open Font License 1.1"), 3);
    test::press(credits, "Lexend");
    EXPECT_EQ(credits.title(), "Lexend");
    // The search minds upper and lower case, so the short licence name counted above would not
    // satisfy it; the licence's own text has to be on the page.
    EXPECT_TRUE(test::shownTexts(credits).join('\n').contains("SIL OPEN FONT LICENSE"));
}

TEST(PackageList, NamesWhatThisBuildUsesWithItsLicence)
{
    const auto packages = readPackageList(packageListPath());
    QStringList names;
    for (const auto& package : packages) {
        names.append(package.name);
        // More than 200 characters rules out a bare name such as "MIT" and asks for a full text.
        EXPECT_TRUE(package.license && package.license->size() > 200) << package.name.toStdString();
        EXPECT_TRUE(package.version && !package.version->isEmpty()) << package.name.toStdString();
    }
    for (const QString used : {"Qt 6", "QCoro", "mGBA", "SDL 2", "libsecret", "OpenSSL", "Bootstrap Icons"})
        EXPECT_TRUE(names.contains(used)) << used.toStdString();
}

// Closing the file writes out what is still buffered before the reader opens it by name. The
// temporary file is removed on return, after the list has been read.
QList<PackageRecord> readPackages(const QByteArray& json)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(json);
    file.close();
    return readPackageList(file.fileName());
}

TEST(PackageList, ReadsTheWholeListOrNothing)
{
    const QByteArray first = R"({"kind": "debian", "identity": "a", "name": "A", "location": "https://a.example"})";
    // The second record shows what is tolerated: an empty location, a null branch that reads as
    // absent, and a key the reader does not know. The first record leaves the optional fields out
    // altogether.
    const auto read = readPackages("[" + first + R"(, {"kind": "npm", "identity": "b", "name": "B", "location": "",
        "version": "1.0", "branch": null, "license": "MIT", "stars": 5}])");
    ASSERT_EQ(read.size(), 2);
    EXPECT_FALSE(read[0].version || read[0].license);
    EXPECT_EQ(read[1].version, "1.0");
    EXPECT_FALSE(read[1].branch);
    EXPECT_EQ(read[1].license, "MIT");

    // Any one of these beside the first record leaves nothing to show.
    const char* unreadable[] = {
        R"({"identity": "b", "name": "B", "location": "l"})",
        R"({"kind": "k", "name": "B", "location": "l"})",
        R"({"kind": "k", "identity": "b", "location": "l"})",
        R"({"kind": "k", "identity": "b", "name": "B"})",
        R"({"kind": "k", "identity": null, "name": "B", "location": "l"})",
        R"({"kind": "k", "identity": "b", "name": 2, "location": "l"})",
        R"({"kind": "k", "identity": "b", "name": "B", "location": "l", "version": 3})",
        R"({"kind": "k", "identity": "b", "name": "B", "location": "l", "license": ["MIT"]})",
        R"("b")",
    };
    // The first record is valid on its own, so an empty result means that one bad neighbour
    // discards it too, instead of just being skipped.
    for (const char* record : unreadable)
        EXPECT_TRUE(readPackages("[" + first + ", " + record + "]").isEmpty()) << record;
    // These are an object around the array, an array that is never closed, and an empty file.
    for (const QByteArray& file : {R"({"packages": [)" + first + "]}", "[" + first, QByteArray()})
        EXPECT_TRUE(readPackages(file).isEmpty()) << file.toStdString();
    EXPECT_TRUE(readPackageList("/nonexistent/package-list.json").isEmpty());
}

} // namespace
