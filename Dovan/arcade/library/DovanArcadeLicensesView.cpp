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
    // clang-format off
    auto* credits = new ScrollView(Column{spacing, {
        heading(tr("Dovan Companion 1 & 2")),
        new Text(tr("Made by Dovan’s developers and built with the Small Device C Compiler; see each game’s own "
                    "credits for its artists, contributors and special thanks.")),
        heading(QString(ArcadeResources::coreVersion).replace('-', ' ')),
        new Text(tr("Game Boy Color emulation by Vicki Pfau and the mGBA contributors. The console starts straight in "
                    "the game, so no boot ROM ships with Dovan.")),
        new Text(resources.licenseText(), TextStyle::caption.designed(TextStyle::Design::monospaced)),
    }}.padding(spacing));
    // clang-format on
    fillWith(credits);
    // Nothing but text, read by scrolling, so the keyboard stops at it.
    credits->setFocusPolicy(Qt::TabFocus);
    setAccessibility(credits, {.label = windowTitle(), .role = QAccessible::Pane});
    setFocusProxy(credits);
}

} // namespace dovan
