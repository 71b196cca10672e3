/*
 * Runs the gallery as a separate process and judges it by its exit code, its error output and the
 * images it saves in a temporary folder.
 */
#include "tests/support/Desktop.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

TEST(Gallery, RendersEveryPageWithAllItsSymbolsAndFonts)
{
    const QTemporaryDir folder;
    const QString gallery = test::programPath("gallery");
    const QStringList pages = test::run(gallery, {"--list"}).output.split('\n');

    for (const QString& page : pages) {
        const auto result = test::run(gallery, {"--save", folder.path(), "--scheme", "dark", "--font", "lexend", page});
        EXPECT_EQ(result.exitCode, 0) << page.toStdString() << ": " << result.errors.toStdString();
        EXPECT_THAT(result.errors.toStdString(), Not(HasSubstr("dev.brenvale.Quillox"))) << page.toStdString();
    }
    // The count catches a page that exits with 0 but saves no image, and two pages that write to
    // the same file name.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.png"}).size(), pages.size());
}

TEST(Gallery, CutsOffNoTextInTheWidestFace)
{
    const QTemporaryDir folder;
    const auto result = test::run(test::programPath("gallery"),
                                  {"--save", folder.path(), "--scheme", "light", "--font", "opendyslexic"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.errors.toStdString(), Not(HasSubstr("is cut off")));
}
