/*
 * Builds what a link row shows and the row itself. Both label constructors make a tile and pass it
 * with a title to one layout helper, which also gives the label its accessible name. makeLinkRow
 * reads that name back for its button, so a label must be named before it is wrapped.
 */
#include "Quillox/settings/social/DeveloperSocialLinkLabel.h"

#include "Quillox/foundation/Views.h"

namespace quillox {
namespace {

constexpr int arrowSide = 12;
constexpr int globeSide = 18;

// Without the external indicator the last entry is null and no arrow is made. The name set at the
// end is the one that makeLinkRow takes over.
void layOutLabel(QWidget* label, QWidget* tile, const QString& title, const QuilloxDesignTokens& tokens,
                 bool showsExternalIndicator)
{
    // clang-format off
    Row{tokens.spacing.medium, {
        decorative(tile),
        decorative(new Text(title)),
        Stretch{},
        showsExternalIndicator ? decorative(new IconView("arrow.up.right", arrowSide, Color::secondary)) : nullptr,
    }}.attachTo(label);
    // clang-format on
    setAccessibility(label, {.label = title, .role = QAccessible::StaticText});
}

} // namespace

DeveloperSocialIconView::DeveloperSocialIconView(const DeveloperSocialNetwork& network,
                                                 const QuilloxDesignTokens& tokens)
    : Card(Surface{Color::white, Color::secondary.opacity(0.18), tokens.radius.compact, qreal(tokens.border.thin)})
{
    const int side = tokens.size.settingsIconTile;
    const Icon emblem = Icon::file(QuilloxResources::imagePath(network.iconResourceName));
    // The emblem keeps a margin on both sides, hence twice the spacing: a tile of 30 with a
    // spacing of 2 would leave 26.
    Layers{{new IconView(emblem, side - 2 * tokens.spacing.extraTight)}}.attachTo(this);
    setFixedSize(side, side);
    hideFromAccessibility(this);
}

DeveloperSocialLinkLabel::DeveloperSocialLinkLabel(const DeveloperSocialNetwork& network,
                                                   const QuilloxDesignTokens& tokens, bool showsExternalIndicator)
{
    layOutLabel(this, new DeveloperSocialIconView(network, tokens), network.title, tokens, showsExternalIndicator);
}

DeveloperWebsiteLinkLabel::DeveloperWebsiteLinkLabel(const QuilloxDesignTokens& tokens)
{
    auto* tile = new Card(Layers{{new IconView("globe", globeSide, Color::onAccent)}},
                          {.fill = Color::accent, .radius = tokens.radius.compact});
    tile->setFixedSize(tokens.size.settingsIconTile, tokens.size.settingsIconTile);
    layOutLabel(this, tile, QuilloxResources::localized("social.developerWebsite"), tokens, true);
}

QWidget* makeLinkRow(QWidget* label, const QString& hint, std::function<void()> action)
{
    // The name is copied from the label, which is then marked decorative inside the row, so the
    // link alone carries it.
    auto* row = new CardButton(label->accessibleName(), {.radius = Surface::card.radius}, std::move(action));
    Column{0, {decorative(label)}}.padding(GroupedSection::rowPadding).attachTo(row);
    return accessible(row, {.hint = hint, .role = QAccessible::Link});
}

} // namespace quillox
