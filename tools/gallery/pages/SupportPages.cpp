// The settings kit's social links, support screen, floating sheet and progress views.

#include "Quillox/foundation/Views.h"
#include "Quillox/settings/progress/AppCancelableCircularProgressView.h"
#include "Quillox/settings/screens/AppFloatingBottomSheetGrabber.h"
#include "Quillox/settings/screens/AppFloatingBottomSheetSurface.h"
#include "Quillox/settings/screens/AppSupportScreen.h"
#include "Quillox/settings/social/DeveloperSocialLinksView.h"
#include "tools/gallery/Pages.h"

namespace {

using namespace quillox;

// Shows the support pieces of the settings kit, two of which react to the user: the floating sheet
// follows its grabber, and the progress card loses its value when cancelled. Both keep the state
// for this in shared pointers held by the handlers, because the functions that build the pages
// have returned by the time a handler runs.
constexpr auto tokens = QuilloxDesignTokens::standard;
// Centring a column places its widgets; this aligns the lines within a text, which matters once a
// text wraps or is wider than its words.
constexpr TextOptions centered{.alignment = Qt::AlignHCenter};

QWidget* makeSupportScreen()
{
    // clang-format off
    auto* screen = new AppSupportScreen({tokens, 360}, {
        Column{tokens.spacing.small, {
            new IconView("heart.fill", 36, Color::pink),
            new Text("We're here to help", TextStyle::title2.semibold()),
            new Text("Most questions are answered within a day.", TextStyle::body, Color::secondary, centered),
        }}.centered(),
        new GroupedSection("Get in touch", {new Label("Write to us", "envelope"), new Label("Suggest an idea", "lightbulb")}),
    }, new Text("Version 2.3.0 (45)", TextStyle::caption, Color::secondary));
    // clang-format on
    screen->resize(560, 320);
    return screen;
}

QWidget* makeFloatingSheet()
{
    constexpr int leastHeight = 110;
    constexpr int greatestHeight = 260;
    auto* grabber = new AppFloatingBottomSheetGrabber;
    // clang-format off
    auto* sheet = new AppFloatingBottomSheetSurface(AppFloatingBottomSheetStyle::standard(), Column{tokens.spacing.small, {
        grabber,
        new Text("Nearby", TextStyle::title3.semibold(), Color::primary, centered),
        new Text("Drag the pill to see more.", TextStyle::body, Color::secondary, centered),
    }}.padding(tokens.spacing.large, tokens.spacing.extraTight));
    // clang-format on
    sheet->setFixedHeight(leastHeight);
    // The height at which the last drag ended. It stays put during a drag, so each translation is
    // applied to the same starting height.
    const auto restingHeight = std::make_shared<int>(leastHeight);
    QObject::connect(grabber, &AppFloatingBottomSheetGrabber::dragged, sheet, [=](QPoint translation) {
        // Moving up gives a negative y, so subtracting it makes the sheet taller. From 110, a y of
        // -60 gives 170, while -200 would give 310 and is held at 260, and 30 would give 80 and is
        // held at 110.
        sheet->setFixedHeight(std::clamp(*restingHeight - translation.y(), leastHeight, greatestHeight));
    });
    // This reads the sheet's real height, already held within the limits, so a drag that went too
    // far does not carry its excess into the next one.
    QObject::connect(grabber, &AppFloatingBottomSheetGrabber::dragEnded, [=] { *restingHeight = sheet->height(); });

    // The stretch above the sheet takes up the free height, so the sheet rests on the bottom edge
    // and grows upwards.
    auto* backdrop =
        new Card(Column{0, {Stretch{}, sheet}}.padding(tokens.spacing.medium, 0), {.fill = Color::teal.opacity(0.45)});
    // At 280 the backdrop is 20 taller than the sheet at its greatest height; raise that limit and
    // this has to grow too.
    backdrop->resize(400, 280);
    return backdrop;
}

QWidget* makeProgress()
{
    // The three rings below cover a partial value, a complete one and nullopt, which stands for
    // progress without a known value.
    const auto ring = [](std::optional<double> progress, const char* symbol, const Color& tint) {
        return new AppCircularProgressIndicator(progress, symbol, tint, Color::quaternary, {}, "Progress");
    };
    // The cancel handler needs the view, which does not exist until its constructor returns, so it
    // captures this box, which is filled by the assignment. The box holds a plain pointer and does
    // not keep the view alive.
    const auto card = std::make_shared<AppCancelableCircularProgressView*>();
    *card = new AppCancelableCircularProgressView({
        .progress = 0.72,
        .systemImage = "square.and.arrow.up",
        .cancelTint = Color::red,
        .cardStyle = {.maximumWidth = 260, .shadowOpacity = 0.2, .shadowRadius = 18, .shadowY = 6},
        .progressAccessibilityLabel = "Export",
        .onCancel = [card] { (*card)->setProgress(std::nullopt); },
        .title = "Exporting your library with all of its pictures",
        .cancelLabel = "Cancel",
    });
    // clang-format off
    return Column{tokens.spacing.small, {
        Row{tokens.spacing.extraLarge, {
            ring(0.42, "arrow.down.circle", Color::accent),
            ring(1, "checkmark", Color::green),
            ring(std::nullopt, "cloud.fill", Color::orange),
        }},
        *card,
    }}.centered().padding(tokens.spacing.extraLarge).toWidget();
    // clang-format on
}

// clang-format off
const gallery::Pages pages{"support", {
    {"social-links", [] { return new DeveloperSocialLinksView({}); }},
    {"screen", makeSupportScreen},
    {"floating-sheet", makeFloatingSheet},
    {"progress", makeProgress},
}};
// clang-format on

} // namespace
