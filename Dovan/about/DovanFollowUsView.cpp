/*
 * Lays out two groups of link rows in a scroll area, one for the product and one for its maker.
 * The product's rows are written out one by one, while the maker's follow the social catalog, so a
 * network added there gets a row here by itself. Every row gets its click handler from opening.
 */
#include "Dovan/about/DovanFollowUsView.h"

#include "Dovan/about/AboutLinks.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/settings/social/DeveloperSocialLinkLabel.h"

#include <QDesktopServices>

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;

/// Does nothing for an address that the build left empty or that is no web address.
std::function<void()> opening(const QUrl& url)
{
    // Holds a copy of the address, because the row is clicked long after the QUrl passed in has
    // gone, such as the one in the constructor's local account.
    return [url] {
        if (!url.isEmpty())
            QDesktopServices::openUrl(url);
    };
}

// The label is a bare widget put together from parts, so it is given its accessible name outright.
// Calling the class's tr keeps the text in that class's translation context.
QWidget* makeWebsiteLabel()
{
    auto* tile = new Card(Row{0, {new IconView("globe", 17, Color::white)}}.centered(),
                          {Color::accent, {}, tokens.radius.compact});
    tile->setFixedSize(tokens.size.settingsIconTile, tokens.size.settingsIconTile);
    // clang-format off
    auto* label = Row{tokens.spacing.medium, {
        decorative(tile),
        new Text(DovanFollowUsView::tr("Dovan Website")),
        Stretch{},
        decorative(new IconView("arrow.up.right", 11, Color::secondary)),
    }}.toWidget();
    // clang-format on
    label->setAccessibleName(DovanFollowUsView::tr("Dovan Website"));
    return label;
}

QWidget* makeSectionHeader(const QString& title)
{
    return new Text(title, TextStyle::caption, Color::secondary, {.isHeading = true});
}

/// Both sections show an X row, so a listener hears whose profile each row opens.
QWidget* makeProfileRow(const DeveloperSocialNetwork& network, const QString& owner)
{
    auto* label = new DeveloperSocialLinkLabel(network, tokens, true);
    QWidget* row = makeLinkRow(label, {}, opening(network.profileURL));
    // Both markers are filled in one pass, so a percent sign in the owner's name cannot be taken
    // for a marker.
    setAccessibility(row, {.label = DovanFollowUsView::tr("%1 on %2").arg(owner, network.title)});
    return row;
}

} // namespace

DovanFollowUsView::DovanFollowUsView()
{
    setObjectName("DovanFollowUsView");
    setWindowTitle(tr("Follow Us"));

    const QString productName = tr("Dovan");
    const QString makerName = tr("Orrin");
    auto* product = new GroupedSection(makeSectionHeader(productName), {}, nullptr);
    auto* website = makeLinkRow(makeWebsiteLabel(), {}, opening(AboutLinks::websiteURL()));
    website->setObjectName("DovanFollowUsWebsite");
    product->addUnpaddedRow(website);
    // Dovan's own account looks like the maker's on the same network, and leads elsewhere.
    DeveloperSocialNetwork account = DeveloperSocialCatalog::network(DeveloperSocialNetworkID::x);
    // The account is a copy of the catalog's entry, so the new address leaves the maker's own row
    // for that network untouched.
    account.profileURL = AboutLinks::xAccountURL();
    product->addUnpaddedRow(makeProfileRow(account, productName));

    auto* maker = new GroupedSection(makeSectionHeader(makerName), {}, nullptr);
    for (const DeveloperSocialNetwork& network : DeveloperSocialCatalog::networks())
        maker->addUnpaddedRow(makeProfileRow(network, makerName));

    // The stretch at the end takes up spare height, which keeps both groups at the top of a tall
    // window.
    auto* scroll = new ScrollView(
        Column{tokens.spacing.extraLarge, {product, maker, Stretch{}}}.padding(tokens.spacing.extraLarge));
    scroll->setWidgetResizable(true);
    const auto both = Qt::Horizontal | Qt::Vertical;
    Column{0, {expanding(scroll, both)}}.expanding(both).attachTo(this);
    setMinimumSize(tokens.size.macInfoMinimumWidth, tokens.size.macInfoMinimumHeight);
}

} // namespace dovan
