// The font families that the user can choose from, and their licences.
#pragma once

#include <QList>
#include <QUrl>

#include <array>

namespace quillox {

enum class AppTypographyFont { system, openDyslexic, lexend, atkinsonHyperlegibleNext };

inline constexpr std::array allTypographyFonts{AppTypographyFont::system, AppTypographyFont::openDyslexic,
                                               AppTypographyFont::lexend, AppTypographyFont::atkinsonHyperlegibleNext};

/// What is stored in the preferences.
QString rawValue(AppTypographyFont font);
/// `system` for anything unknown.
AppTypographyFont typographyFontFromRawValue(const QString& value);
QString displayName(AppTypographyFont font);

struct AppTypographyLicense {
    QString fontName;
    QString licenseName;
    QString resourceName;

    static QList<AppTypographyLicense> all();

    /// The licence's text file; empty when it is missing.
    QUrl licenseURL() const;

    bool operator==(const AppTypographyLicense&) const = default;
};

} // namespace quillox
