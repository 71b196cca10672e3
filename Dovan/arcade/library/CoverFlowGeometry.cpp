/*
 * Derives the cover flow's sizes, transforms and masks from the cover's width, the available width
 * and the tokens. Drawing reaches beyond the layout, so both masks are measured across drawnSize,
 * with their middle at 0.5.
 */
#include "Dovan/arcade/library/CoverFlowGeometry.h"

#include <QtMath>

#include <array>

namespace dovan {
namespace {

// In cover widths.
constexpr qreal spacingFactor = 0.82;
constexpr qreal heightFactor = 1.25;
constexpr qreal overflowFactor = 0.55;

// Of a cover that is a whole place or more from the middle.
constexpr qreal neighbourShrink = 0.12;
constexpr qreal neighbourDegrees = 28;

constexpr float opacityAtLayoutEdge = 0.25F;

struct Stop {
    qreal distance;
    float opacity;
};

/// From stops by their distance from the middle, nearest first.
QGradientStops symmetricMask(const std::vector<Stop>& stops, qreal width)
{
    QGradientStops mask;
    for (const auto& [distance, opacity] : stops) {
        // A distance of 200 in a width of 800 gives stops at 0.25 and 0.75. The bounds prevent a
        // division by zero and keep stops within 0 to 1.
        const qreal reach = std::min(distance / std::max(width, 1.0), 0.5);
        const QColor color = QColor::fromRgbF(0, 0, 0, opacity);
        // Nearest first, each pair goes outside the last, which leaves the positions in ascending
        // order.
        mask.prepend({0.5 - reach, color});
        mask.append({0.5 + reach, color});
    }
    return mask;
}

} // namespace

qreal CoverFlowGeometry::spacing() const
{
    // Stays positive even for a cover without width.
    return std::max(spacingFactor * coverWidth, 1.0);
}

QSizeF CoverFlowGeometry::layoutSize() const
{
    return {availableWidth, heightFactor * coverWidth};
}

QSizeF CoverFlowGeometry::drawnSize() const
{
    // Doubled for both sides: a cover of 200 adds 110 left and right.
    return layoutSize() + 2 * QSizeF(overflowFactor * coverWidth, tokens.spacing.doubleExtraLarge);
}

QTransform CoverFlowGeometry::coverTransform(qreal offset, bool reducesMotion) const
{
    // Beyond one place the turn stays the same and only the shift grows. At an offset of 0.5 the
    // scale is 0.94, the angle -14 degrees and the shift 0.41 cover widths.
    const qreal turn = reducesMotion ? 0 : std::clamp(offset, -1.0, 1.0);
    const qreal scale = 1 - neighbourShrink * std::abs(turn);
    const qreal angle = qDegreesToRadians(-neighbourDegrees * turn);
    // The eye is as far away as a cover with its reflection is tall.
    const QTransform perspective(std::cos(angle), 0, std::sin(angle) / layoutSize().height(), 0, 1, 0, 0, 0, 1);
    // Qt applies these from left to right. The shift comes last, so each cover turns about its own
    // origin.
    return QTransform::fromScale(scale, scale) * perspective * QTransform::fromTranslate(offset * spacing(), 0);
}

int CoverFlowGeometry::blurRadius(Depth depth) const
{
    // Indexed by the Depth value, so the order here must match the enum's.
    return std::array{0, tokens.spacing.extraTight, tokens.spacing.medium}[int(depth)];
}

QGradientStops CoverFlowGeometry::depthMask(Depth depth) const
{
    // The three masks share their stops, and at each stop just one is opaque, so one depth fades
    // into the next.
    const auto onlyFor = [&](Depth shown) { return depth == shown ? 1.0F : 0.0F; };
    const qreal sharpUntil = coverWidth / 2 + tokens.spacing.extraTight;
    // Keeps distances ascending for small covers: at a width of 10 and a spacing of 4, 8.2 would
    // fall inside 9.
    return symmetricMask({{sharpUntil, onlyFor(Depth::sharp)},
                          {std::max(spacing(), sharpUntil), onlyFor(Depth::near)},
                          {coverWidth + tokens.spacing.large, onlyFor(Depth::far)}},
                         drawnSize().width());
}

QGradientStops CoverFlowGeometry::edgeMask() const
{
    const qreal layoutEdge = availableWidth / 2;
    // Likewise capped, for a view narrower than the middle cover.
    return symmetricMask({{std::min(coverWidth / 2 + tokens.spacing.small, layoutEdge), 1},
                          {layoutEdge, opacityAtLayoutEdge},
                          {drawnSize().width() / 2, 0}},
                         drawnSize().width());
}

} // namespace dovan
