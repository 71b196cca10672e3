// Makes the font files that ship with the toolkit available to the program.
#pragma once

#include "Quillox/foundation/design/AppTypographyFont.h"
#include "Quillox/foundation/launch/LaunchTask.h"

namespace quillox {

struct AppFontRegistrar {
    /// Notes the files of the Fonts folder, and logs a family that has none. Loading a font would build Qt's whole
    /// font database, so that waits for familyName().
    static void registerBundledFonts();

    /// The name by which QFont knows the family, loading its files on first use. Empty for the system font, and
    /// when no file could be loaded.
    static QString familyName(AppTypographyFont font);
};

class RegisterFontsLaunchTask : public LaunchTask {
public:
    QString name() const override { return "registerFonts"; }
    QString displayName() const override;
    void run() override { AppFontRegistrar::registerBundledFonts(); }
};

} // namespace quillox
