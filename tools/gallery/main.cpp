// Shows every view of Dovan and its toolkit, or saves them as pictures.

#include "Platform/preferences/PreferenceStore.h"
#include "tools/gallery/Browser.h"
#include "tools/gallery/Pages.h"
#include "tools/gallery/Pictures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Told apart from EXIT_FAILURE, with which save() reports that a picture went wrong.
constexpr int usageError = 2;

/// The pages whose names begin with one of the words; all of them without words.
QStringList pagesMatching(const QStringList& words)
{
    QStringList names;
    for (const auto& page : gallery::allPages()) {
        const auto begins = [&](const QString& word) { return page.first.startsWith(word); };
        // The map is sorted, so the names come out in alphabetical order. The word "about-credits"
        // gives both that page and "about-credits-acknowledgments".
        if (words.isEmpty() || std::any_of(words.begin(), words.end(), begins))
            names.append(page.first);
    }
    return names;
}

// Stores the first font whose raw value begins with the word, in upper or lower case. An empty
// word matches the first font of all; an unknown one returns false and leaves the preference as it
// was.
bool chooseFont(const QString& word)
{
    for (const auto font : quillox::allTypographyFonts) {
        if (quillox::rawValue(font).startsWith(word, Qt::CaseInsensitive)) {
            platform::PreferenceStore::standard().set(gallery::typographyKey, quillox::rawValue(font));
            quillox::appTypographyProvider(gallery::typographyKey);
            return true;
        }
    }
    return false;
}

int save(const QStringList& pages, const QCommandLineParser& parser)
{
    gallery::PictureOptions options{parser.value("save"), parser.value("scheme").split(',')};
    // toInt() gives 0 for text that is not a number, and max() raises that to 1: "2,x" becomes the
    // scales 2 and 1.
    for (const QString& scale : parser.value("scale").split(','))
        options.scales.append(std::max(1, scale.toInt()));
    bool succeeded = true;
    // The &= still calls savePictures() after a failure, so one bad page does not keep the rest
    // from being saved.
    for (const QString& page : pages)
        succeeded &= gallery::savePictures(page, options);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("pages", "The beginnings of page names; all pages by default.", "[PAGE...]");
    parser.addOptions({
        {"list", "Print the names of the pages."},
        {"save", "Save pictures in FOLDER instead of opening a window.", "FOLDER"},
        {"scheme", "light, dark, or by default both.", "SCHEMES", "light,dark"},
        {"scale", "1 by default; 1,2 saves both.", "SCALES", "1"},
        {"font", "system, opendyslexic, lexend or atkinson.", "FONT", "system"},
    });
    // The platform plugin is chosen when QApplication is constructed, so the options have to be
    // known before that. parse() only reads them; process() below reads them again and answers
    // --help or an unknown option by ending the program.
    parser.parse(QStringList(argv, argv + argc));
    if (parser.isSet("save") || parser.isSet("list") || parser.isSet("help"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Pages are real views, and must not change the developer's own settings.
    const QTemporaryDir home;
    // Set before the application and the first use of the preferences, which chooseFont() writes
    // to. The folder is removed when `home` is destroyed, so `home` has to last as long as main()
    // does.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(name, home.path().toUtf8());

    const QApplication application(argc, argv);
    parser.process(application);
    const QStringList pages = pagesMatching(parser.positionalArguments());
    // This comes before --list is looked at, so an unknown font makes even a listing end with
    // usageError.
    if (pages.isEmpty() || !chooseFont(parser.value("font"))) {
        qWarning("There is no such page or font; see --list and --help.");
        return usageError;
    }
    if (parser.isSet("list")) {
        QTextStream(stdout) << pages.join('\n') << '\n';
        return EXIT_SUCCESS;
    }
    if (parser.isSet("save"))
        return save(pages, parser);

    gallery::Browser browser(pages);
    browser.show();
    return QApplication::exec();
}
