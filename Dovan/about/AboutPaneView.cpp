/*
 * Builds the About pane and connects its buttons to windows, web pages, mail and telemetry. One
 * configuration feeds both the header and the list of apps, and carries the actions and the
 * callback that reports what the user does. That callback turns an interaction into an
 * "about_interaction" event with an action and a target. The footer's buttons call static methods
 * directly, so the arcade method sends its own event. Links that come back empty are not opened.
 */
#include "Dovan/about/AboutPaneView.h"

#include "Dovan/about/AboutLinks.h"
#include "Dovan/about/CompanionFanArtwork.h"
#include "Dovan/about/DovanReleaseNotes.h"
#include "Dovan/about/InfoWindow.h"
#include "Dovan/about/RoadmapSettingsView.h"
#include "Dovan/arcade/library/DovanArcadeWindowManager.h"
#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Platform/resources/BuildInfo.h"
#include "Quillox/catalog/apps/BrenvaleAppListView.h"
#include "Quillox/catalog/headers/AppMacAboutHeader.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/settings/form/AppMacSettingsForm.h"

#include <QDesktopServices>

using namespace quillox;

namespace dovan {
namespace {

// The spacing and sizes of the layout here and of the footer; the app info configuration carries
// the standard tokens instead.
constexpr auto tokens = settingsTokens.family;

const QList<BrenvaleAppID>& aboutVisibleAppIDs()
{
    static const QList<BrenvaleAppID> ids{BrenvaleAppID::tremlow,  BrenvaleAppID::dovan,   BrenvaleAppID::ombrel,
                                          BrenvaleAppID::kestrane, BrenvaleAppID::halbrin, BrenvaleAppID::nuvelle};
    return ids;
}

const QUrl& aboutDeveloperPageURL()
{
    static const QUrl url = BrenvaleAppCatalog::developerPageURL();
    return url;
}

// The enumerator's value is the index into its table of raw values, so the two must keep the same
// order. No app at all counts as the developer.
QString appTarget(const std::optional<BrenvaleAppID>& app)
{
    return app ? QString(rawValues(*app)[size_t(*app)]) : QString("developer");
}

// A free function has no tr() of its own, so the texts borrow the translation context of
// AboutPaneView. The callbacks are static methods and need no section object to outlive the
// footer.
QWidget* makeFooter()
{
    return new AppMacSettingsFooterSection(
        AboutPaneView::tr("More"),
        {{"privacy", AboutPaneView::tr("Privacy"), "hand.raised", AppShowcaseSection::openPrivacyPolicy},
         {"arcade", AboutPaneView::tr("Dovan Arcade"), "gamecontroller.fill", AppShowcaseSection::openArcade}},
        tokens, Color::accent);
}

} // namespace

// The keys must match the ids given in infoActions. An id that is missing here is still reported,
// but as "active_action_other", so it can no longer be told apart from other such actions.
QString aboutActionParameter(const QString& actionID)
{
    static const QMap<QString, QString> parameters{{"versions", "active_action_versions"},
                                                   {"support", "active_action_support"},
                                                   {"roadmap", "active_action_roadmap"},
                                                   {"follow-us", "active_action_follow_us"},
                                                   {"credits", "active_action_credits"}};
    return parameters.value(actionID, "active_action_other");
}

QMap<QString, QString> aboutInteractionParameters(const AppInfoInteraction& interaction)
{
    using Kind = AppInfoInteraction::Kind;
    // The switch has no default, so that a compiler can warn when a new kind is left out. The
    // empty text after it is reached only by a value outside the listed kinds.
    const auto action = [&]() -> QString {
        switch (interaction.kind) {
        case Kind::activeMetadata: return "active_metadata";
        case Kind::openApp: return "open_app";
        case Kind::openReview: return "open_review";
        case Kind::openWebsite: return "open_website";
        case Kind::activeAction: return aboutActionParameter(interaction.action);
        case Kind::openDeveloperPage: return "open_developer_page";
        }
        return {};
    }();
    // The developer page has the target "developer" even if the interaction also carries an app.
    // For example, an activeAction with the action "credits" and the app dovan gives
    // "active_action_credits" and the raw value of dovan.
    const QString target = interaction.kind == Kind::openDeveloperPage ? "developer" : appTarget(interaction.appID);
    return {{"action", action}, {"target", target}};
}

void sendAboutInteraction(const AppInfoInteraction& interaction)
{
    DovanTelemetryBridge::signalEvent("about_interaction", aboutInteractionParameters(interaction));
}

// Dovan is both the active app and one of the visible apps here; the constructor takes it out of
// the copy meant for the list.
AppInfoConfiguration AppShowcaseSection::appInfoConfiguration()
{
    return {.activeAppID = BrenvaleAppID::dovan,
            .visibleAppIDs = aboutVisibleAppIDs(),
            .version = AppVersion::fromBundle(platform::BuildInfo::shared()),
            .showsActiveReviewLink = true,
            .showsActiveWebsiteLink = false,
            .activeActions = infoActions(),
            .onInteraction = sendAboutInteraction,
            .developerPageURL = aboutDeveloperPageURL(),
            .tokens = QuilloxDesignTokens::standard,
            .metadataMode = AppInfoMetadataMode::currentRegionAppStore()};
}

// The ids do more than name the buttons: aboutActionParameter maps them to telemetry values, and
// DovanMacAboutHeader builds element identifiers from them. Renaming one changes both.
QList<AppInfoAction> AppShowcaseSection::infoActions()
{
    return {
        {"versions", tr("Versions"), "clock.arrow.circlepath", presentReleasesWindow},
        {"roadmap", tr("Roadmap"), "map.fill", presentRoadmapWindow},
        {"follow-us", tr("Follow Us"), "person.2.fill", presentFollowUsWindow},
        {"credits", tr("Credits"), "star.fill", openCredits},
        {"support", tr("Support"), "questionmark.circle.fill", openSupportMail},
    };
}

void AppShowcaseSection::openCredits()
{
    presentCreditsWindow();
}

void AppShowcaseSection::openSupportMail()
{
    if (const QUrl mail = AboutLinks::supportMailURL(); !mail.isEmpty())
        QDesktopServices::openUrl(mail);
}

void AppShowcaseSection::openPrivacyPolicy()
{
    if (const QUrl page = AboutLinks::privacyPolicyURL(); !page.isEmpty())
        QDesktopServices::openUrl(page);
}

void AppShowcaseSection::openArcade()
{
    // This does not pass through onInteraction, so the two values are written out by hand. They
    // have the same shape as those from aboutInteractionParameters, and the action equals its
    // fallback for an unknown id.
    DovanTelemetryBridge::signalEvent("about_interaction", {{"action", "active_action_other"}, {"target", "dovan"}});
    DovanArcadeWindowManager::showArcadeWindow();
}

AppShowcaseSection::AppShowcaseSection()
{
    const AppInfoConfiguration configuration = appInfoConfiguration();
    // Dovan is shown by the header, so the list holds only the maker's other apps.
    AppInfoConfiguration others = configuration;
    // Only the copy is changed, since the header still needs the full configuration. Of the six
    // visible apps, five are left for the cards.
    others.visibleAppIDs.removeAll(BrenvaleAppID::dovan);
    // clang-format off
    Column{tokens.spacing.medium, {
        new DovanMacAboutHeader(configuration),
        new BrenvaleAppListView(others, AppInfoListStyle::cards),
        makeFooter(),
    }}.attachTo(this);
    // clang-format on
}

AboutPaneView::AboutPaneView()
{
    // The roadmap is a sibling of the showcase section, not part of it, so the wider spacing
    // separates the two.
    setObjectName("DovanAboutSettingsPane");
    Column{tokens.spacing.extraLarge, {new AppShowcaseSection, new RoadmapSettingsView({})}}.attachTo(this);
}

} // namespace dovan
