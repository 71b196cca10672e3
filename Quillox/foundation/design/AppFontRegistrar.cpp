/*
 * Finds the bundled font files by the start of their names, and hands them to Qt one family at a
 * time. The map behind families() is the shared state: registerBundledFonts() only has it filled,
 * while familyName() loads a family's files and keeps the name. Either may be called first, as the
 * map is built on first use.
 */
#include "Quillox/foundation/design/AppFontRegistrar.h"

#include "Quillox/foundation/logging/Log.h"
#include "Quillox/foundation/text/QuilloxResources.h"

#include <QDir>
#include <QFontDatabase>

#include <utility>

namespace quillox {
namespace {

struct Family {
    QStringList filesToLoad;
    QString name;
};

std::map<AppTypographyFont, Family> findFamilies()
{
    std::map<AppTypographyFont, Family> families;
    const QDir folder(QuilloxResources::path("Fonts"));
    const QStringList files = folder.entryList(QDir::Files, QDir::NoSort);
    for (const auto font : allTypographyFonts) {
        if (font == AppTypographyFont::system)
            continue;
        // "Lexend-Regular" gives "Lexend", which its other faces start with too.
        const QString prefix = rawValue(font).section('-', 0, 0);
        QStringList& paths = families[font].filesToLoad;
        for (const auto& file : files) {
            // License texts such as "Lexend-OFL.txt" share the prefix but are no fonts.
            if (file.startsWith(prefix) && !file.endsWith(".txt"))
                paths.append(folder.filePath(file));
        }
        // The regular face sorts first, and names the family.
        paths.sort();
        if (paths.isEmpty())
            qCWarning(toolkitLog) << "The font files of" << prefix << "are missing from" << folder.path();
    }
    return families;
}

std::map<AppTypographyFont, Family>& families()
{
    static auto found = findFamilies();
    return found;
}

} // namespace

void AppFontRegistrar::registerBundledFonts()
{
    families();
}

QString AppFontRegistrar::familyName(AppTypographyFont font)
{
    // The system font has no entry, so this adds an empty one, whose name stays empty.
    Family& family = families()[font];
    // Emptying the list first means that each file is tried once, even if it fails. The first file
    // that loads names the family.
    for (const auto& path : std::exchange(family.filesToLoad, {})) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            qCWarning(toolkitLog) << "Cannot register the font" << path;
        else if (family.name.isEmpty())
            family.name = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family.name;
}

QString RegisterFontsLaunchTask::displayName() const
{
    return QuilloxResources::localized("launch.fonts");
}

} // namespace quillox
