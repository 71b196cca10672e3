/*
 * Fills a tinted card with the developer's name, the configured texts, a website link and the
 * avatars, and can place that card at the head of a grouped section. The content comes from a
 * builder function handed to attachForTextSize(), so makeContent() creates a complete new set of
 * widgets on each call. The same website address feeds both the text link and the portrait.
 */
#include "Quillox/catalog/developer/DeveloperProfileView.h"

#include "Quillox/catalog/ViewParts.h"
#include "Quillox/catalog/developer/DeveloperAvatarView.h"

namespace quillox {
namespace {

QWidget* makeWebsiteLink(const QUrl& website)
{
    const QString title = DeveloperSocialCatalog::developerWebsiteURL().host();
    // An empty address, or a catalog address without a host, gives no link, and makeContent()
    // passes the null on in the column's list.
    if (website.isEmpty() || title.isEmpty())
        return nullptr;
    auto* link = new Button(title, {.style = ButtonStyle::link, .textStyle = TextStyle::subheadline}, opening(website));
    return accessible(link, {.label = title, .role = QAccessible::Link});
}

Stack makeContent(const DeveloperProfileConfiguration& configuration, const QuilloxDesignTokens& tokens)
{
    const auto& spacing = tokens.spacing;
    // clang-format off
    return sideBySide(spacing.large, Align::top, {
        Column{spacing.small, {
            new Text(DeveloperAvatarView::developerName(), TextStyle::headline),
            new Text(configuration.roleDescription, TextStyle::subheadline, Color::secondary),
            new Text(configuration.supportMessage, TextStyle::subheadline, Color::secondary),
            makeWebsiteLink(configuration.website),
        }}.expanding(),
        // In a row of their own, so that they keep to the leading edge when they stand below the texts.
        Row{0, {
            Column{spacing.medium, {
                new DeveloperAvatarView(configuration.website, tokens),
                new SupporterAvatarsView(tokens, spacing.medium),
            }}.centered(),
        }},
    }).padding(spacing.medium);
    // clang-format on
}

} // namespace

DeveloperProfileView::DeveloperProfileView(const DeveloperProfileConfiguration& configuration,
                                           const QuilloxDesignTokens& tokens)
{
    Surface surface = cardOutline(tokens);
    surface.fill = Color::accent.opacity(0.12);
    setSurface(surface);
    // Captured by copy, so that the builder does not depend on the constructor's reference
    // arguments if it runs later.
    attachForTextSize(this, [configuration, tokens] { return makeContent(configuration, tokens); });
}

DeveloperProfileSection::DeveloperProfileSection(const DeveloperProfileConfiguration& configuration,
                                                 const QuilloxDesignTokens& tokens, QWidget* header, const Items& rows)
    : GroupedSection(header, {new DeveloperProfileView(configuration, tokens)}, nullptr)
{
    // Added after the card that the base constructor was given, in the order of the list.
    for (const Item& row : rows)
        addRow(row);
}

} // namespace quillox
