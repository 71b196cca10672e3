/*
 * Keeps the release notes in a table by version, builds a catalog from it once, and shows that
 * catalog in a window of its own. The table holds English source texts, and the environment passed
 * to the views carries the function that translates them and the folder that holds their media.
 * The view adds telemetry on top: it listens to the list's signals and sends an event when a
 * release is opened or an action is taken in it. The window asks for the view through a factory,
 * so nothing is built until it is called for.
 */
#include "Dovan/about/DovanReleaseNotes.h"

#include "Dovan/about/InfoWindow.h"
#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Platform/resources/Resources.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/NavigationStack.h"

#include <QCoreApplication>

using namespace quillox;

namespace dovan {
namespace {

using Media = AppReleaseItem::Media;

// Fills in one entry of the table. The ratio is optional, and the callers write it as a fraction
// with a decimal point: 67.0 / 58 gives about 1.155, where 67 / 58 in whole numbers would give 1.
AppReleaseItem item(const QString& id, const QString& title, const QString& description, Media media,
                    std::optional<double> aspectRatio = {})
{
    return {id, title, description, std::move(media), AppReleaseMediaPresentation(aspectRatio)};
}

// These words are sent as telemetry values, so they are fixed and not translated; changing one
// would split the event's records between two names.
QString actionName(AppReleasePresentationAction action)
{
    // Without a default case, a compiler can warn when the enumeration gains a value that has no
    // name here.
    switch (action) {
    case AppReleasePresentationAction::previous: return "previous";
    case AppReleasePresentationAction::next: return "next";
    case AppReleasePresentationAction::done: return "done";
    case AppReleasePresentationAction::close: return "close";
    }
    // Reached only by a value outside the four cases, which gives an empty text.
    return {};
}

} // namespace

// The map sorts its keys as text and not in the order written, so going through it starts at
// 2.1.0, and a key "2.10.0" would come before "2.2.0". A version entered twice would keep only its
// later list. Within a version the items stay in the order written. The image Dovan210Durations
// serves both 2.2.1 and 2.1.0, so replacing it changes both.
const QMap<QString, QList<AppReleaseItem>>& releaseNoteEntries()
{
    // clang-format off
    static const QMap<QString, QList<AppReleaseItem>> entries{
        {"2.3.0", {
            item("2.3-arcade-library", "Dovan Arcade",
                 "Play original Dovan-themed games while your computer keeps working.",
                 Media::image("Dovan230ArcadeLibrary"), 67.0 / 58),
            item("2.3-arcade-gameplay", "Take a coffee break",
                 "Catch coffee or set off on Dovan Companion 2\u2019s long delivery.",
                 Media::video("Dovan230ArcadeGameplay"), 10.0 / 9),
        }},
        {"2.2.1", {
            item("2.2.1-handoff", "Continue on another device",
                 "Use Handoff on supported devices to continue with the same computer.",
                 Media::image("Dovan221Dashboard")),
            item("2.2.1-alerts", "Smarter computer alerts",
                 "Earlier battery and storage warnings, with alerts beside status icons on Apple TV.",
                 Media::video("Dovan221TVAlerts"), 120.0 / 59),
            item("2.2.1-refinements", "A clearer design",
                 "Sharper Vision Pro controls, refreshed icons, and better contrast in light mode.",
                 Media::image("Dovan221VisionDashboard")),
            item("2.2.1-session-duration", "Know your session duration",
                 "Activation notifications now show how long Dovan will keep your computer awake.",
                 Media::image("Dovan210Durations")),
            item("2.2.1-accessibility", "Better accessibility",
                 "Your selected font now applies to more settings and About screens.",
                 Media::image("Dovan221MacAccessibility")),
            item("2.2.1-languages", "More languages", "Now in Finnish, Malay, Hebrew, and Traditional Chinese.",
                 Media::image("Dovan221Languages")),
        }},
        {"2.2.0", {
            item("2.2-ios-launch", "Dovan for iOS is here!",
                 "Scan with your iPhone\nKeep your computer awake and control Dovan from your iPhone or iPad.",
                 Media::image("DovanCompanionAppStoreQR"), 1.0),
            item("2.2-watch-launch", "Dovan on Apple Watch", "Your computer, on your wrist.",
                 Media::image("Dovan220WatchDashboard")),
            item("2.2-tv-launch", "Dovan on Apple TV", "Check your computer from the sofa.",
                 Media::image("Dovan220TVDashboard")),
            item("2.2-vision-launch", "Dovan on Apple Vision Pro", "Your computer's dashboard, in your space.",
                 Media::image("Dovan220VisionDashboard")),
            item("2.2-ios-design", "Your computer at a glance", "Check your computer and control Dovan in one place.",
                 Media::image("Dovan220Dashboard")),
        }},
        {"2.1.0", {
            item("2.1-refined-settings", "Cleaner layout and better refined settings flow",
                 "You're seeing this because Dovan received a big update with a refined experience.",
                 Media::image("Dovan210Settings")),
            item("2.1-custom-durations", "Custom time amounts", "Choose indefinite mode or set a custom duration",
                 Media::image("Dovan210Durations")),
            item("2.1-closed-lid", "Closed Lid Mode", "Attempts to keep your computer awake when the lid is closed.",
                 Media::image("Dovan210ClosedLid")),
            item("2.1-companion", "Companion App",
                 "Dovan for iOS connects to your computer so you can monitor status and control Dovan from "
                 "your iPhone.",
                 Media::image("Dovan210Companion")),
        }},
    };
    // clang-format on
    return entries;
}

const AppReleaseCatalog& dovanReleaseCatalog()
{
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid for every view that uses it.
    static const AppReleaseCatalog catalog(releaseNoteEntries());
    return catalog;
}

LaunchNoticeEnvironment dovanLaunchNoticeEnvironment(const QuilloxDesignTokens& tokens)
{
    // The English text is itself the key, so rewording an entry in the table also parts it from
    // its translations. A text without a translation comes back unchanged, in English. The context
    // is a name shared with the window title below, and no class has to bear it.
    return {.localizationBundle =
                [](const QString& key) { return QCoreApplication::translate("dovan::ReleaseNotes", key.toUtf8()); },
            .mediaBundle = platform::resourcePath("releases"),
            .tokens = tokens,
            .style = QuilloxLaunchNoticeStyle::standard};
}

DovanReleasesView::DovanReleasesView(const QuilloxDesignTokens& tokens)
{
    auto* list = new ReleasesView(dovanReleaseCatalog(), dovanLaunchNoticeEnvironment(tokens));
    // Both connections have this view as their context, so they end with it. The handlers capture
    // nothing and take what they report from the signal's arguments.
    connect(list, &ReleasesView::releaseOpened, this, [](const AppRelease& release) {
        DovanTelemetryBridge::signalEvent("release_notes_opened",
                                          {{"surface", "versions"}, {"release", release.marketingVersion()}});
    });
    connect(list, &ReleasesView::releaseActionPerformed, this,
            [](const AppRelease& release, AppReleasePresentationAction action) {
                // Carries the same surface and release keys as the event above, so the two can be
                // matched by release, and adds the action's fixed name.
                DovanTelemetryBridge::signalEvent(
                    "release_notes_action",
                    {{"surface", "versions"}, {"release", release.marketingVersion()}, {"action", actionName(action)}});
            });
    Column{0, {expanding(new NavigationStack(list), Qt::Horizontal | Qt::Vertical)}}
        .expanding(Qt::Horizontal | Qt::Vertical)
        .attachTo(this);
    // These are the same two measures that presentReleasesWindow gives its window, so the view's
    // minimum fits the window exactly.
    setMinimumSize(tokens.size.macInfoMinimumWidth, tokens.size.macInfoMinimumHeight);
}

void presentReleasesWindow()
{
    // The lambda is a factory that captures nothing: each call makes a new window around a new
    // view, with its own copy of the tokens.
    releasesInfoWindow().present([] {
        constexpr auto tokens = QuilloxDesignTokens::standard;
        const QSize size{tokens.size.macInfoMinimumWidth, tokens.size.macInfoMinimumHeight};
        return makeInfoWindow(
            {QCoreApplication::translate("dovan::ReleaseNotes", "Versions"), "DovanReleasesWindow", size, size},
            new DovanReleasesView(tokens));
    });
}

} // namespace dovan
