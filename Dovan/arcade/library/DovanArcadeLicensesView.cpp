#include "Dovan/arcade/library/DovanArcadeLicensesView.h"

using namespace quillox;

namespace dovan {

DovanArcadeLicensesView::DovanArcadeLicensesView(const ArcadeResources& resources)
{
    setWindowTitle(tr("Credits & Licenses"));
    const int spacing = QuilloxDesignTokens::standard.spacing.large;
    const auto heading = [](const QString& text) {
        return new Text(text, TextStyle::headline, Color::primary, {.isHeading = true});
    };
    const QString core = QString(ArcadeResources::coreVersion).replace('-', ' ');
    // Read line by line and paragraph by paragraph, as in a text viewer: as one label, a screen reader would read
    // all of its thousands of words at once.
    auto* license = new ReadingText(resources.licenseText(), tr("%1 License").arg(core),
                                    TextStyle::caption.designed(TextStyle::Design::monospaced), Color::primary, 0);
    // clang-format off
    fillWith(Column{spacing, {
        heading(tr("Dovan Companion 1 & 2")),
        new Text(tr("Made by Dovan’s developers and built with the Small Device C Compiler; see each game’s own "
                    "credits for its artists, contributors and special thanks.")),
        heading(core),
        new Text(tr("Game Boy Color emulation by Vicki Pfau and the mGBA contributors. The console starts straight in "
                    "the game, so no boot ROM ships with Dovan.")),
        expanding(license, Qt::Horizontal | Qt::Vertical),
    }}.padding(spacing).toWidget());
    // clang-format on
    setFocusProxy(license);
}

} // namespace dovan
