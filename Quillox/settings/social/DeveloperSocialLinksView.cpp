/*
 * Lists the website and the networks as link rows in one titled section inside a scroll view. The
 * configuration decides which rows are wanted, the catalog supplies the addresses, and a row is
 * made only where both agree. A click first reports the interaction to the handler and then opens
 * the address.
 */
#include "Quillox/settings/social/DeveloperSocialLinksView.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/settings/social/DeveloperSocialLinkLabel.h"

#include <QDesktopServices>

namespace quillox {
namespace {

using Kind = DeveloperSocialInteraction::Kind;

QWidget* makeSection(const DeveloperSocialLinksConfiguration& configuration, const QuilloxDesignTokens& tokens,
                     const DeveloperSocialLinksView::InteractionHandler& onInteraction)
{
    // Only an unset title falls back to the localized one; a title that is set but empty is kept.
    auto* section =
        new GroupedSection(configuration.sectionTitle.value_or(QuilloxResources::localized("social.sectionTitle")));
    const auto addRow = [&](QWidget* label, const QString& hint, DeveloperSocialInteraction interaction, QUrl url) {
        // The row's action runs long after this function has returned, so it captures the handler,
        // the interaction and the address by value.
        section->addUnpaddedRow(makeLinkRow(label, hint, [onInteraction, interaction, url] {
            // The handler is optional, and calling an empty std::function would throw.
            if (onInteraction)
                onInteraction(interaction);
            QDesktopServices::openUrl(url);
        }));
    };

    const QUrl website = DeveloperSocialCatalog::developerWebsiteURL();
    if (configuration.includesDeveloperWebsite && !website.isEmpty())
        addRow(new DeveloperWebsiteLinkLabel(tokens), {}, {Kind::openDeveloperWebsite}, website);
    for (const auto& network : DeveloperSocialCatalog::networks(configuration.visibleNetworkIDs)) {
        // A network without an address gets no row, since its link would lead nowhere.
        if (!network.profileURL.isEmpty()) {
            addRow(new DeveloperSocialLinkLabel(network, tokens, true),
                   QuilloxResources::localized("social.openProfile", {network.title}), {Kind::openProfile, network.id},
                   network.profileURL);
        }
    }
    return section;
}

} // namespace

DeveloperSocialLinksView::DeveloperSocialLinksView(const DeveloperSocialLinksConfiguration& configuration,
                                                   const QuilloxDesignTokens& tokens,
                                                   const InteractionHandler& onInteraction)
    : ScrollView(Column{0, {makeSection(configuration, tokens, onInteraction)}}.padding(tokens.spacing.extraLarge))
{
    setWindowTitle(configuration.navigationTitle.value_or(QuilloxResources::localized("social.navigationTitle")));
    setMinimumSize(tokens.size.macInfoMinimumWidth, tokens.size.macInfoMinimumHeight);
}

} // namespace quillox
