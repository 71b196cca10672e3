// Where the cover flow's covers stand, and how they blur and fade towards its edges.
#pragma once

#include "Quillox/foundation/design/QuilloxDesignTokens.h"

#include <QBrush>
#include <QTransform>

namespace dovan {

/// In points. Horizontal positions of gradients are fractions of the drawn width.
struct CoverFlowGeometry {
    /// The three copies of the picture that add up to one whose blur grows away from the middle.
    enum class Depth { sharp, near, far };

    qreal coverWidth = 1;
    qreal availableWidth = 1;
    quillox::QuilloxDesignTokens tokens;

    /// Between the centres of neighbouring covers.
    qreal spacing() const;
    QSizeF layoutSize() const;
    /// Larger than the layout size, and centred on it.
    QSizeF drawnSize() const;

    /// For a cover `offset` places right of the middle. From the cover's centre to the flow's.
    QTransform coverTransform(qreal offset, bool reducesMotion) const;

    int blurRadius(Depth depth) const;
    QGradientStops depthMask(Depth depth) const;
    QGradientStops edgeMask() const;
};

} // namespace dovan
