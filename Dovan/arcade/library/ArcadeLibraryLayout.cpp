/*
 * Works out all widths and the cover size from the window once, in the constructor. place then
 * needs only the heights of the two parts, which depend on those widths, to position them.
 */
#include "Dovan/arcade/library/ArcadeLibraryLayout.h"

#include <algorithm>

namespace dovan {
namespace {

constexpr qreal coversShareOfWidth = 0.54;
constexpr qreal coverShareOfColumn = 0.68;
/// In cover sizes: the details centre on the cover, not on its reflection.
constexpr qreal detailsLift = 0.25;

struct CoverLimits {
    qreal ofContentWidth;
    qreal ofWindowHeight;
};
constexpr CoverLimits wideLimits{0.75, 0.65};
constexpr CoverLimits narrowLimits{0.5, 0.43};

} // namespace

// Members are initialized in declared order, so isWide must stay declared before margin, and
// margin before gap.
ArcadeLibraryLayout::ArcadeLibraryLayout(QSizeF window, const quillox::QuilloxDesignTokens& tokens)
    : window(window)
    , isWide(tokens.size.informationContentMaximumWidth + tokens.size.typographyCardMinimumWidth <= window.width())
    , margin(isWide ? tokens.spacing.tripleExtraLarge : tokens.spacing.doubleExtraLarge)
    , gap(isWide ? margin : tokens.spacing.large)
    , detailsSpacing(isWide ? tokens.spacing.doubleExtraLarge : tokens.spacing.large)
{
    const qreal maximum = tokens.size.informationContentMaximumWidth;
    // With a maximum of 640, a margin of 40 and a window 1400 wide, this is 1280: 691.2 for the
    // covers and 548.8 for the details.
    const qreal contentWidth = std::min(isWide ? 2 * maximum : maximum, window.width() - 2 * margin);
    coversWidth = isWide ? coversShareOfWidth * contentWidth : window.width();
    detailsWidth = isWide ? contentWidth - coversWidth - gap : contentWidth;

    const CoverLimits limits = isWide ? wideLimits : narrowLimits;
    // The tightest limit wins. In that window at 900 high, 480, 585 and 470 give about 470.
    coverSize = std::min(
        {limits.ofContentWidth * maximum, limits.ofWindowHeight * window.height(), coverShareOfColumn * coversWidth});
}

ArcadeLibraryLayout::Placement ArcadeLibraryLayout::place(qreal coversHeight, qreal detailsHeight) const
{
    if (!isWide) {
        const qreal detailsTop = margin + coversHeight + gap;
        return {{0, margin}, {(window.width() - detailsWidth) / 2, detailsTop}, detailsTop + detailsHeight + margin};
    }
    // Counts a quarter of a cover as empty space below the details, so centring raises them by an
    // eighth: 50 for a cover of 400.
    const qreal liftedHeight = detailsHeight + detailsLift * coverSize;
    // Fills the window at least, and grows beyond it when a column needs more.
    const qreal height = std::max(std::max(coversHeight, liftedHeight) + 2 * margin, window.height());
    const qreal left = (window.width() - coversWidth - gap - detailsWidth) / 2;
    return {{left, (height - coversHeight) / 2}, {left + coversWidth + gap, (height - liftedHeight) / 2}, height};
}

} // namespace dovan
