// Where a popover goes, and the shape that it has there.
#pragma once

#include <QPainterPath>
#include <QRect>

namespace quillox {

struct PopoverPlacement {
    static constexpr int arrowLength = 9;
    static constexpr int cornerRadius = 14;

    /// Without the arrow.
    QRect body;
    /// The side of the anchor on which it lies.
    Qt::Edge edge = Qt::BottomEdge;
    /// Where the arrow leaves the body, along the side that faces the anchor.
    int arrowPosition = 0;

    /// Body and arrow, in the coordinates of `body`.
    QPainterPath outline() const;
};

/// On the preferred side of the anchor, else the opposite one, else another; always inside `available`.
PopoverPlacement placePopover(QSize size, const QRect& anchor, Qt::Edge preferredEdge, const QRect& available);

} // namespace quillox
