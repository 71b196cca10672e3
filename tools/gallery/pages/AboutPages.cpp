// About and the windows it opens, with the roadmap unconfigured as a fresh build has it.

#include "Dovan/about/AboutPaneView.h"
#include "Dovan/about/CompanionFanArtwork.h"
#include "Dovan/about/DovanCreditsNavigationView.h"
#include "Dovan/about/DovanExplainerSheet.h"
#include "Dovan/about/DovanFollowUsView.h"
#include "Dovan/about/DovanReleaseNotes.h"
#include "Dovan/about/RoadmapSettingsView.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/notices/whatsnew/ReleaseMediaView.h"
#include "Quillox/settings/fan/AppFannedSettingsHeader.h"
#include "tools/gallery/Pages.h"

namespace {

using namespace dovan;
using namespace quillox;

constexpr auto tokens = QuilloxDesignTokens::standard;

// resize() sets Qt::WA_Resized, by which makePage() knows to keep this size instead of fitting the
// page to its content.
QWidget* sized(QWidget* view, int width, int height)
{
    view->resize(width, height);
    return view;
}

QWidget* makePane()
{
    auto* pane = new AboutPaneView;
    auto* scroll = new ScrollView(Column{0, {pane}}.padding(tokens.spacing.extraLarge));
    // Lets the pane follow the width of the viewport instead of staying at its own size hint.
    scroll->setWidgetResizable(true);
    auto* page = Column{0, {expanding(scroll, Qt::Horizontal | Qt::Vertical)}}.toWidget();
    appFannedSettingsHeaderOverlay(page, [] { return new DovanMacAboutFan(tokens); });
    return sized(page, 680, 900);
}

/// The tour at one of its steps, over a settings state of its own.
QWidget* makeExplainer(int step)
{
    // The page itself is this plain holder. The preferences, the notification centre and the state
    // are tied to it, so that they last as long as the sheet that uses them.
    auto* holder = new QWidget;
    auto* defaults = new platform::PreferenceStore({}, holder);
    auto* center = new platform::NotificationCenter;
    center->setParent(holder);
    auto* appState = new AppState(*defaults, *center, false, holder);
    auto* explainer = new DovanExplainerSheet(tokens, *appState, {});
    // Steps count from 0 here and from 1 in the page names: makeExplainer(3) calls next() three
    // times for "explainer-4".
    for (int move = 0; move < step; ++move)
        explainer->next();
    Column{0, {explainer}}.attachTo(holder);
    return holder;
}

/// Every picture and video of the release notes, as What's New shows them.
QWidget* makeReleaseMedia()
{
    Items cells;
    // The entries are lists of items. Both loops fill one flat list of cells, so the grid runs on
    // from one release to the next without a gap.
    for (const auto& items : releaseNoteEntries()) {
        for (const auto& item : items) {
            auto* media = new ReleaseMediaView(item, dovanLaunchNoticeEnvironment());
            // One size for all, so that the cells line up whatever the proportions of each picture
            // or video.
            media->setFixedSize(300, 220);
            cells.push_back(Column{tokens.spacing.tight, {media, new Text(item.media->name, TextStyle::caption)}});
        }
    }
    // Four columns: ten items would make two full rows and a third with two cells.
    return Grid{4, tokens.spacing.medium, tokens.spacing.medium, cells}.padding(tokens.spacing.large).toWidget();
}

// Depth is the number of screens pushed over the first one: 0 leaves the credits, 1 shows the
// acknowledgments, and 2 puts a licence on top of those, as a reader would reach it.
QWidget* makeCredits(int depth)
{
    auto* credits = new CreditsView;
    if (depth > 0)
        credits->push(CreditsView::Acknowledgments{});
    if (depth > 1)
        credits->push(CreditsView::License{"QCoro", "Permission is hereby granted, free of charge, to any person."});
    return sized(credits, 760, 520);
}

// Nothing reads this object; constructing it is what registers the factories, under names such as
// "about-pane". Lambdas stand where a factory needs an argument, since a PageFactory takes none.
const gallery::Pages pages{
    "about",
    {{"pane", makePane},
     {"fan", [] { return new DovanMacAboutFan(tokens); }},
     {"release-media", makeReleaseMedia},
     {"versions", [] { return sized(new DovanReleasesView(tokens), 560, 480); }},
     {"roadmap-unavailable",
      [] { return sized(new RoadmapSettingsView({.showsDoneButton = true, .configuration = {}}), 620, 620); }},
     {"follow-us", [] { return sized(new DovanFollowUsView, 560, 480); }},
     {"credits", [] { return makeCredits(0); }},
     {"credits-acknowledgments", [] { return makeCredits(1); }},
     {"explainer-1", [] { return makeExplainer(0); }},
     {"explainer-2", [] { return makeExplainer(1); }},
     {"explainer-3", [] { return makeExplainer(2); }},
     {"explainer-4", [] { return makeExplainer(3); }}}};

} // namespace
