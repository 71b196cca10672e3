/*
 * Builds a page from nested columns and hands it to a scroll view. The sections and the footer
 * share one width limit and are centred together within the screen padding.
 */
#include "Quillox/settings/screens/AppSupportScreen.h"

#include "Quillox/settings/Lengths.h"

namespace quillox {
namespace {

// The sections have a column of their own, so that the gap above the footer can differ from the
// gaps between them.
Stack makePage(const AppSupportScreenLayout& layout, const Items& sections, const Item& footer)
{
    // clang-format off
    QWidget* column = Column{layoutLength(layout.footerSpacing), {
        Column{layoutLength(layout.sectionSpacing), sections}.centered(),
        footer,
    }}.centered().expanding().toWidget();
    // clang-format on
    column->setMaximumWidth(layoutLength(layout.contentMaximumWidth));
    // The padding lies outside the width limit: a maximum of 600 with a padding of 24 fills up to
    // 648.
    return Column{0, {column}}.centered().padding(layoutLength(layout.screenPadding));
}

} // namespace

// An infinite maximum width becomes 0 too, so it cannot stand for "no limit".
AppSupportScreenLayout::AppSupportScreenLayout(qreal sectionSpacing, qreal footerSpacing, qreal screenPadding,
                                               qreal contentMaximumWidth)
    : sectionSpacing(cleanLength(sectionSpacing))
    , footerSpacing(cleanLength(footerSpacing))
    , screenPadding(cleanLength(screenPadding))
    , contentMaximumWidth(cleanLength(contentMaximumWidth))
{
}

AppSupportScreenLayout::AppSupportScreenLayout(const QuilloxDesignTokens& tokens, qreal contentMaximumWidth)
    : AppSupportScreenLayout(tokens.spacing.tripleExtraLarge, tokens.spacing.large, tokens.spacing.extraLarge,
                             contentMaximumWidth)
{
}

AppSupportScreen::AppSupportScreen(const AppSupportScreenLayout& layout, const Items& sections, const Item& footer)
    : ScrollView(makePage(layout, sections, footer))
{
}

} // namespace quillox
