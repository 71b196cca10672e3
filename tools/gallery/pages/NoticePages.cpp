// The toolkit's announcements and release notes, as an imaginary travel journal would use them.

#include "Platform/resources/Resources.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/NavigationStack.h"
#include "Quillox/notices/announcements/AppAnnouncementView.h"
#include "Quillox/notices/presentation/LaunchNoticesPresentation.h"
#include "Quillox/notices/whatsnew/ReleasesView.h"
#include "tools/gallery/Pages.h"

namespace {

using namespace quillox;
using Media = AppReleaseItem::Media;
using Style = QuilloxLaunchNoticeStyle;

// The notices here share one media folder and differ only in style. A media name in notes(), such
// as "Hills", goes with this folder.
LaunchNoticeEnvironment environment(const Style& style = Style::standard)
{
    return {.mediaBundle = platform::resourcePath("gallery"), .style = style};
}

/// A symbol, an image and a video, beginning with the one at `first`.
QList<AppReleaseItem> notes(int first = 0)
{
    QList<AppReleaseItem> items{
        {"favourites", "Keep your favourites", "Star a day, and find it again at the top of your journal.",
         Media::systemImage("star.fill")},
        {"covers", "A cover for every trip", "Choose a picture, or let the journal pick the best one that you took.",
         Media::image("Hills")},
        {"clips", "Moments that move", "Short clips now play right on the page.", Media::video("Waves")}};
    // Moves the first `first` items to the end: notes(1) gives covers, clips, favourites. The
    // number must lie between 0 and 3, the size of the list; 3 gives the order of 0 again.
    std::rotate(items.begin(), items.begin() + first, items.end());
    return items;
}

// The three actions differ in style and in behaviour: one goes on to the next notice, one keeps
// the letter open and one closes it.
AppAnnouncement letter()
{
    using Action = AppAnnouncementAction;
    using Behavior = Action::PresentationBehavior;
    return AppAnnouncement({
        .id = "thanks",
        .titleKey = "Five years on the road",
        .salutationKey = "Dear traveller,",
        .paragraphKeys = {"The journal began as a notebook for one summer. Your letters have made it what it is, and "
                          "this version has the three things that you asked for most."},
        .signatureNameKey = "The journal’s makers",
        .signatureRoleKey = "Design and engineering",
        .actions = {{"news", "See What’s New", "sparkles", Action::Style::primary, Behavior::continueToNextNotice},
                    {"like", "Send a Heart", "heart.fill", Action::Style::secondary, Behavior::keepPresented},
                    {"later", "Not Now", {}, Action::Style::tertiary, Behavior::dismiss}},
    });
}

// Returns a factory and not a view. The lambda holds copies of the items and the style, because
// the arguments are often temporaries that are gone when the page is made. It also calls
// environment() only then, and not while the pages are being registered.
gallery::PageFactory whatsNew(const QList<AppReleaseItem>& items, const Style& style = Style::standard)
{
    return [items, style] { return new WhatsNewView({"5.0.0 (120)", items}, environment(style)); };
}

// Takes the catalog as an argument, so that the full history and an empty one are shown in the
// same stack at the same size.
QWidget* makeReleases(const AppReleaseCatalog& catalog)
{
    auto* stack = new NavigationStack(new ReleasesView(catalog, environment()));
    stack->resize(560, 480);
    return stack;
}

// Newest first, with notes of differing number: three, two, three and one. notes(1).first(2)
// rotates before it cuts, which leaves covers and clips. 4.10.0 stands above 4.9.2, though a
// comparison as text would rank them the other way.
AppReleaseCatalog history()
{
    return AppReleaseCatalog({{"5.0.0 (120)", notes()},
                              {"5.0.0 (118)", notes(1).first(2)},
                              {"4.10.0", notes(2)},
                              {"4.9.2", notes().first(1)}});
}

/// An announcement followed by the release notes, as often as the button is pressed.
QWidget* makeLaunch()
{
    auto* host = new QWidget;
    // Both trackers below are given this store. It belongs to the host, so it lasts as long as the
    // page and starts anew with each one.
    auto* defaults = new platform::PreferenceStore({}, host);
    const AppVersion version{"5.0.0", "120"};
    // The order counts: the letter comes first, and its "news" action goes on to the release
    // notes.
    const AppLaunchNoticeSequence sequence{{AppAnnouncementCatalog({letter()}), version, {"letters"}, *defaults},
                                           {history(), version, {"notes"}, *defaults}};
    auto* presentation = new LaunchNoticesPresentation(host, sequence, environment());
    // Clears both trackers, so that the notices count as unseen, and then passes a revision not
    // used before: 1 at the first press, 2 at the second. The counter lives in the lambda, which
    // is why it is mutable. The captured sequence is a copy, but its trackers were given the same
    // preferences as those of the presentation.
    const auto launchAgain = [sequence, presentation, revision = 0]() mutable {
        sequence.announcementTracker.reset();
        sequence.releaseTracker.resetTracking();
        presentation->setEvaluationRevision(++revision);
    };
    Layers{{new Button("Launch Again", {.style = ButtonStyle::prominent}, launchAgain)}}.attachTo(host);
    host->resize(640, 540);
    return host;
}

// For "whats-new-prominent" alone; the other pages keep Style::standard. Fields not named here
// take their default values.
constexpr Style prominentCard{.backgroundPresentation = Style::BackgroundPresentation::thinMaterial,
                              .releaseContainerPresentation = Style::ContainerPresentation::card,
                              .releaseActionLayout = Style::ReleaseActionLayout::prominent,
                              .showsReleaseCloseButton = false};

// clang-format off
const gallery::Pages pages{"notices", {
    {"announcement", [] { return new AppAnnouncementView(letter(), environment()); }},
    {"launch", makeLaunch},
    {"releases", [] { return makeReleases(history()); }},
    {"releases-empty", [] { return makeReleases(AppReleaseCatalog()); }},
    {"whats-new-symbol", whatsNew(notes(0))},
    {"whats-new-image", whatsNew(notes(1))},
    {"whats-new-video", whatsNew(notes(2))},
    {"whats-new-prominent", whatsNew(notes(1), prominentCard)},
    {"whats-new-no-video", whatsNew({{"lost", "A lost clip", "Its file is missing.", Media::video("Lost")}})},
    {"whats-new-no-notes", whatsNew({})},
}};
// clang-format on

} // namespace
