/*
 * Puts a content stack on a rounded, translucent panel and cuts the widget to that panel's
 * outline. Painting and mask both take the outline from shape, which leaves out the layout's
 * margins, so they stay in step.
 */
#include "Quillox/settings/screens/AppFloatingBottomSheetSurface.h"

#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/settings/Lengths.h"

namespace quillox {

// A missing grouping spacing stays missing, while an invalid one becomes 0.
AppFloatingBottomSheetStyle::AppFloatingBottomSheetStyle(qreal cornerRadius, qreal bottomClearance,
                                                         AppFloatingBottomSheetGlassInteraction glassInteraction,
                                                         std::optional<qreal> glassGroupingSpacing)
    : cornerRadius(cleanLength(cornerRadius))
    , bottomClearance(cleanLength(bottomClearance))
    , glassInteraction(glassInteraction)
    , glassGroupingSpacing(glassGroupingSpacing ? std::optional(cleanLength(*glassGroupingSpacing)) : std::nullopt)
{
}

AppFloatingBottomSheetStyle AppFloatingBottomSheetStyle::standard()
{
    constexpr qreal standardRadius = 40;
    return {standardRadius, QuilloxDesignTokens::standard.spacing.medium};
}

AppFloatingBottomSheetSurface::AppFloatingBottomSheetSurface(const AppFloatingBottomSheetStyle& style,
                                                             const Stack& content)
    : m_style(style)
{
    setAttribute(Qt::WA_NoMousePropagation);
    // The clearance becomes the layout's bottom margin, from which shape reads it back. The layout
    // must therefore be attached before the first resize or paint.
    Column{0, {content}}.aligned(Align::fill).padding({0, 0, 0, layoutLength(style.bottomClearance)}).attachTo(this);
}

void AppFloatingBottomSheetSurface::paintEvent(QPaintEvent*)
{
    constexpr Color material = Color::popover.opacity(0.88);
    Canvas(this).fillPath(shape(0), material.resolved());
}

void AppFloatingBottomSheetSurface::resizeEvent(QResizeEvent*)
{
    // A mask has hard edges, so it lies just outside the smooth ones.
    setMask(shape(1).toFillPolygon().toPolygon());
}

QPainterPath AppFloatingBottomSheetSurface::shape(int outset) const
{
    // With a height of 300 and a clearance of 12, the outline is 288 high; an outset of 1 makes it
    // 290.
    return roundedPath(rect() - layout()->contentsMargins() + (QMargins() + outset), m_style.cornerRadius);
}

} // namespace quillox
