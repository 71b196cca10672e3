/*
 * Ties each font choice to its raw string, the name that is shown and its license. rawValue() and
 * typographyFontFromRawValue() undo each other, and displayName() also names the fonts in the list
 * of licenses.
 */
#include "Quillox/foundation/design/AppTypographyFont.h"

#include "Quillox/foundation/text/QuilloxResources.h"

#include <QFile>

namespace quillox {

// The part before the first hyphen must match the start of the font's file names, because
// AppFontRegistrar finds the files by it.
QString rawValue(AppTypographyFont font)
{
    switch (font) {
    case AppTypographyFont::openDyslexic: return "OpenDyslexic-Regular";
    case AppTypographyFont::lexend: return "Lexend-Regular";
    case AppTypographyFont::atkinsonHyperlegibleNext: return "AtkinsonHyperlegibleNext-Regular";
    case AppTypographyFont::system: break;
    }
    return "system";
}

AppTypographyFont typographyFontFromRawValue(const QString& value)
{
    for (const auto font : allTypographyFonts) {
        if (rawValue(font) == value)
            return font;
    }
    // An unknown or empty value falls back to the system font rather than failing.
    return AppTypographyFont::system;
}

QString displayName(AppTypographyFont font)
{
    switch (font) {
    case AppTypographyFont::openDyslexic: return "OpenDyslexic";
    case AppTypographyFont::lexend: return "Lexend";
    case AppTypographyFont::atkinsonHyperlegibleNext: return "Atkinson Hyperlegible Next";
    case AppTypographyFont::system: break;
    }
    return QuilloxResources::localized("typography.system");
}

QList<AppTypographyLicense> AppTypographyLicense::all()
{
    const QString openFontLicense = "SIL Open Font License 1.1";
    return {
        {displayName(AppTypographyFont::openDyslexic), openFontLicense, "OpenDyslexic-OFL"},
        {displayName(AppTypographyFont::lexend), openFontLicense, "Lexend-OFL"},
        {displayName(AppTypographyFont::atkinsonHyperlegibleNext), openFontLicense, "Atkinson-Hyperlegible-Next-OFL"},
    };
}

QUrl AppTypographyLicense::licenseURL() const
{
    for (const char* folder : {"Fonts/", ""}) {
        // For "Lexend-OFL" this tries "Fonts/Lexend-OFL.txt" and then "Lexend-OFL.txt". If neither
        // exists, the URL is empty, which callers must expect.
        if (const QString path = QuilloxResources::path(folder + resourceName + ".txt"); QFile::exists(path))
            return QUrl::fromLocalFile(path);
    }
    return {};
}

} // namespace quillox
