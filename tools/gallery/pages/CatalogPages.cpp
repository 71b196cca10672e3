// The maker's apps and the developer's profile.

#include "Platform/text/RawValue.h"
#include "Quillox/catalog/apps/AppInfoArtworkView.h"
#include "Quillox/catalog/apps/AppInfoView.h"
#include "Quillox/catalog/apps/BrenvaleAppListView.h"
#include "Quillox/catalog/developer/DeveloperProfileView.h"
#include "Quillox/catalog/headers/AppIdentityHeader.h"
#include "Quillox/catalog/headers/AppIndieSupportHeader.h"
#include "Quillox/catalog/headers/AppMacAboutHeader.h"
#include "tools/gallery/Pages.h"

namespace {

using namespace quillox;

constexpr auto tokens = QuilloxDesignTokens::standard;

// Sample data for the about header, the app lists and the app info. Each call returns a new value,
// so a page can change its own without touching the others, as makeRightToLeft() does.
AppInfoConfiguration configuration()
{
    return {
        .activeAppID = BrenvaleAppID::dovan,
        .visibleAppIDs = platform::allCases<BrenvaleAppID>(),
        .version = {"2.3.0", "45"},
        .activeActions = {{"news", "What's New"}, {"roadmap", "Roadmap"}, {"credits", "Credits & Thanks"}},
        .developerPageURL = BrenvaleAppCatalog::developerPageURL(),
        .metadataMode = AppInfoMetadataMode::currentRegionAppStore(),
    };
}

// The padding is added before the width is fixed and so lies inside it: at 480, the items have 480
// less the padding on both sides.
QWidget* page(const Items& items, int width = 480)
{
    return fixedWidth(Column{tokens.spacing.large, items}.padding(tokens.spacing.extraLarge).toWidget(), width);
}

// Returns the bare view, without padding or a width, because makeRightToLeft() and makeDeveloper()
// place it among other items in page().
QWidget* makeProfile()
{
    return new DeveloperProfileView({"Founder and app developer"});
}

QWidget* makeAboutHeader()
{
    auto* artwork = new BrenvaleAppBundledIcon("QuilloxDovan", BrenvaleAppIconRendering::precomposed, 96, 0);
    return page({new AppMacAboutHeader(configuration(), {}, artwork)});
}

QWidget* makeAppList()
{
    return page({new BrenvaleAppListView(configuration(), AppInfoListStyle::cards)});
}

QWidget* makeRightToLeft()
{
    auto dovanAlone = configuration();
    // Leaves one app in the list, where configuration() has every case of BrenvaleAppID.
    dovanAlone.visibleAppIDs = {BrenvaleAppID::dovan};
    QWidget* mirrored = page({new BrenvaleAppListView(dovanAlone, AppInfoListStyle::cards), makeProfile()});
    // Has to come after the items are in place. Qt hands the direction down to the children that a
    // widget has at this moment, but not to those added later or to those with a direction of
    // their own.
    mirrored->setLayoutDirection(Qt::RightToLeft);
    return mirrored;
}

QWidget* makeAppInfo()
{
    auto* promotion = new AppIndieSupportHeaderButton(tokens, "Support the developer", {});
    // Goes without page(), so no padding is added around the view, and its width comes from the
    // design tokens instead of the usual 480.
    return fixedWidth(new AppInfoView("Our apps", configuration(), promotion), tokens.size.macInfoMinimumWidth);
}

QWidget* makeDeveloper()
{
    // The header and the extra row are views made here and handed to the section, which shows how
    // a host adds its own content around the profile.
    auto* header = new Text("Dovan", TextStyle::caption, Color::secondary);
    return page({makeProfile(),
                 new DeveloperProfileSection({"Founder", "Thank you for supporting independent software."}, tokens,
                                             header, {new Text("A row of the host's own")})});
}

// The two identity headers differ in their last argument: the first has a line of text there, and
// the second leaves it out.
QWidget* makeHeaders()
{
    // clang-format off
    return page({
        new AppIdentityHeader(BrenvaleAppID::halbrin, {"0.9", "12"}, "Coming this spring"),
        new AppIdentityHeader(BrenvaleAppID::nuvelle, {"0.4", "7"}),
        new Divider,
        new AppIndieSupportHeader,
        new Divider,
        new AppInfoLoadingIndicator(tokens),
    });
    // clang-format on
}

// clang-format off
const gallery::Pages pages{"catalog", {
    {"about-header", makeAboutHeader},
    {"app-list", makeAppList},
    {"right-to-left", makeRightToLeft},
    {"app-info", makeAppInfo},
    {"developer", makeDeveloper},
    {"headers", makeHeaders},
}};
// clang-format on

} // namespace
