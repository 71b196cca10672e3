// The settings window's sheets, popovers and update window, over a settings store of their own.

#include "Dovan/engine/icons/IconController.h"
#include "Dovan/settings/awake/CustomHoursEditor.h"
#include "Dovan/settings/awake/SleepSettingInfoPopover.h"
#include "Dovan/settings/deep/DeepAwakeToggle.h"
#include "Dovan/settings/style/CustomIconSetupSheet.h"
#include "Dovan/settings/updates/UpdateChecker.h"
#include "Dovan/settings/updates/UpdateWindow.h"
#include "Dovan/views/AccessibilitySetupAssistant.h"
#include "Dovan/views/StatusIconExplainerRow.h"
#include "Platform/resources/Resources.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/settings/permission/MacPermissionSetupOverlay.h"
#include "tools/gallery/Pages.h"

namespace {

using namespace dovan;
using namespace quillox;

// Shows the settings window's sheets, popovers and update window over sample state instead of the
// application's own. Pages that need state create a sample object on the heap, build the view from
// references into it, and then hand the sample to the view through owning, so that both go away
// together. State that a view should start with is set before the view is constructed. The update
// pages announce their outcome directly to the window, without a check being run.
constexpr auto tokens = QuilloxDesignTokens::standard;

/// Preferences and a settings store that live as long as the page.
struct Sample : QObject {
    // The order of these members matters: appState is constructed from the two above it, so they
    // must be built before it and destroyed after it.
    platform::PreferenceStore defaults;
    platform::NotificationCenter center;
    AppState appState{defaults, center, false};
};

// Makes the owned object a child of the view and returns the view with its type unchanged. A
// widget deletes its children only in the QWidget destructor, after the destructor of a derived
// view has run, so such a view can still use the sample while it is being destroyed.
template<typename View>
View* owning(View* view, QObject* owned)
{
    owned->setParent(view);
    return view;
}

QWidget* makeIconSheet(bool hasPair)
{
    // Both images come from style 1 and differ only in the flag, which gives a matching pair.
    // Without a pair the sheet receives nullopt, its empty state.
    const std::optional<CustomStatusIconPair> stored = hasPair
        ? std::optional(CustomStatusIconPair{IconController::styleImage(1, false), IconController::styleImage(1, true)})
        : std::nullopt;
    // The first callback answers true to whatever it is given and the second does nothing, so
    // neither of them keeps a pair anywhere.
    return new CustomIconSetupSheet(
        stored, [](const auto&) { return true; }, [] {});
}

/// An update checker without a feed, whose outcome the page announces itself.
struct UpdateSample : QObject {
    // The checker is constructed from defaults and http, so both have to be declared before it.
    platform::PreferenceStore defaults;
    platform::HttpClient http;
    UpdateChecker checker{platform::BuildInfo({{"version", "2.3.0"}}), defaults, platform::Clock::system(), http};
};

QWidget* makeUpdateWindow(const std::optional<UpdateCheckResult>& result)
{
    auto* sample = new UpdateSample;
    auto* window = new UpdateWindow(sample->checker);
    // No result stands for a check that is still running. Otherwise the result's kind picks the
    // state, so one function covers all five update pages.
    if (result)
        window->showResult(*result);
    else
        window->showProgress();
    return owning(window, sample);
}

QWidget* onCard(QWidget* content)
{
    // The inner column gives the card its content, and the outer one puts a margin around the card
    // so that its border stands clear of the page's edge.
    return Column{0, {new Card(Column{0, {content}}, {Color::popover, Color::separator, tokens.radius.card})}}
        .padding(tokens.spacing.extraLarge)
        .toWidget();
}

QWidget* makeDials()
{
    Items dials;
    for (const auto face : {DeepAwakeToggle::Face::setUp, DeepAwakeToggle::Face::off, DeepAwakeToggle::Face::on}) {
        auto* dial = new DeepAwakeToggle([] {});
        dial->setFace(face);
        dials.push_back(dial);
    }
    return Row{tokens.spacing.extraLarge, dials}.padding(tokens.spacing.extraLarge).toWidget();
}

QWidget* makeExplainerRow(bool isLeaf)
{
    auto* sample = new Sample;
    // Index 1 is the leaf case and 2 stands for the others. It is set before the row is made, so
    // the row finds it from the start.
    sample->appState.setIconIndex(isLeaf ? 1 : 2);
    auto* row = new StatusIconExplainerRow(sample->appState);
    auto* page = Column{0, {row}}.padding(tokens.spacing.extraLarge).toWidget();
    // The height is measured for the same width that the page is given, so the two 560s have to
    // change together.
    page->resize(560, fittingSize(page, 560).height());
    return owning(page, sample);
}

QWidget* makeCustomHours()
{
    auto* sample = new Sample;
    // The three hours are in place before the editor is constructed from the state.
    sample->appState.setCustomIntervalHours(3);
    return owning(onCard(new CustomHoursEditor(sample->appState)), sample);
}

/// The helper that Deep Control and Deep Unlock would show beside the desktop's accessibility settings.
QWidget* makeAccessibilityHelper()
{
    // Only the preferences of this sample are used, but it still has to live as long as the page,
    // so the finished page takes it over below.
    auto* sample = new Sample;
    const MacPermissionSetupHostApplication host{QUrl::fromLocalFile(QCoreApplication::applicationFilePath()), "Dovan",
                                                 QIcon(platform::resourcePath("dovan.svg"))};
    auto* panel = new MacPermissionSetupOverlayContentView(
        host, makeAccessibilitySetupAssistantConfiguration(sample->defaults), [] {});
    return owning(Column{0, {panel}}.padding(tokens.spacing.extraLarge).toWidget(), sample);
}

using Kind = UpdateCheckResult::Kind;

// clang-format off
const gallery::Pages pages{"settings", {
    {"icon-sheet-empty", [] { return makeIconSheet(false); }},
    {"icon-sheet-stored", [] { return makeIconSheet(true); }},
    {"info-display-sleep", [] { return onCard(new SleepSettingInfoPopover(SleepSettingInfoPopover::Topic::displaySleep)); }},
    {"info-closed-lid", [] { return onCard(new SleepSettingInfoPopover(SleepSettingInfoPopover::Topic::closedLid)); }},
    {"custom-hours", makeCustomHours},
    {"deep-dials", makeDials},
    {"accessibility-helper", makeAccessibilityHelper},
    {"explainer-row", [] { return makeExplainerRow(false); }},
    {"update-checking", [] { return makeUpdateWindow(std::nullopt); }},
    {"update-current", [] { return makeUpdateWindow(UpdateCheckResult{Kind::upToDate}); }},
    {"update-available", [] { return makeUpdateWindow(UpdateCheckResult{Kind::updateAvailable, "2.4.0",
        QUrl("https://dovan.example/releases/2.4.0"), "Closed-lid mode now warns before it ends.\nA calmer icon."}); }},
    {"update-failed", [] { return makeUpdateWindow(UpdateCheckResult{.kind = Kind::failed,
        .failure = "The update server answered 503 (Service Unavailable)."}); }},
    {"update-no-feed", [] { return makeUpdateWindow(UpdateCheckResult{Kind::noFeed}); }},
}};
// clang-format on

} // namespace
