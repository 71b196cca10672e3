// The portfolio in each of its states. With a "lookupBaseURL" in DOVAN_INFO, the first page asks that store.

#include "Quillox/foundation/Views.h"
#include "ZebAppPortfolio/ZebAppPortfolioRowView.h"
#include "ZebAppPortfolio/ZebAppPortfolioView.h"
#include "tools/gallery/Pages.h"

namespace {

using namespace quillox;
using namespace zeb;

// Registers four portfolio pages at one common width. Three of them differ only in the
// configuration and height given to makePortfolio, while the fourth sets out single rows without
// the whole view around them.
constexpr int pageWidth = 480;

QWidget* makePortfolio(const ZebAppPortfolioConfiguration& configuration, int height)
{
    auto* view = new ZebAppPortfolioView(configuration);
    view->resize(pageWidth, height);
    return view;
}

QWidget* makeRows()
{
    // The two records fill different fields: the first has a subtitle and no description, the
    // second a description and no subtitle, so the summary has to come from another place each
    // time. The long name and the repeated text show how a row copes with too much.
    const ZebAppStoreApp records[]{
        {.trackName = "Tidebook", .subtitle = "Tides, charts & a logbook", .primaryGenreName = "Weather"},
        {.trackName = "Fieldmark: a Pocket Notebook and Guide for the Birds That You Meet",
         .description = QString("Every sighting with its place, its weather and its song, ").repeated(3),
         .primaryGenreName = "Reference",
         .formattedPrice = "$2.99"},
    };
    auto* section = new GroupedSection;
    for (const auto& record : records) {
        const ZebAppPortfolioItem item({"1"}, record, ZebAppPortfolioPresentation::standard().summaryPolicy);
        section->addUnpaddedRow(new ZebAppPortfolioRowView(item, true, true));
    }
    // The loading row comes last, in the same section, so that its shape can be compared with the
    // finished rows above it.
    section->addUnpaddedRow(new ZebAppPortfolioRowLoadingView(Color::gray.opacity(0.2)));
    return fixedWidth(Column{0, {section}}.padding(QuilloxDesignTokens::standard.spacing.extraLarge).toWidget(),
                      pageWidth);
}

// clang-format off
const gallery::Pages pages{"portfolio", {
    {"apps", [] { return makePortfolio({}, 460); }},
    {"failed", [] { return makePortfolio({.lookupCountry = "nowhere"}, 500); }},
    {"empty", [] { return makePortfolio({.studioApps = {}}, 320); }},
    {"rows", makeRows},
}};
// clang-format on

} // namespace
