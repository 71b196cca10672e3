#include "Quillox/foundation/presentation/PopoverPlacement.h"

#include "Quillox/foundation/presentation/Screens.h"

#include <QTransform>

#include <array>

namespace quillox {
namespace {

constexpr int anchorGap = 2;
constexpr int screenMargin = 6;
constexpr int arrowHalfWidth = 14;

bool isAboveOrBelow(Qt::Edge edge)
{
    return edge == Qt::TopEdge || edge == Qt::BottomEdge;
}

std::array<Qt::Edge, 4> edgesToTry(Qt::Edge preferred)
{
    switch (preferred) {
    case Qt::TopEdge: return {Qt::TopEdge, Qt::BottomEdge, Qt::RightEdge, Qt::LeftEdge};
    case Qt::LeftEdge: return {Qt::LeftEdge, Qt::RightEdge, Qt::BottomEdge, Qt::TopEdge};
    case Qt::RightEdge: return {Qt::RightEdge, Qt::LeftEdge, Qt::BottomEdge, Qt::TopEdge};
    case Qt::BottomEdge: break;
    }
    return {Qt::BottomEdge, Qt::TopEdge, Qt::RightEdge, Qt::LeftEdge};
}

QRect beside(const QRect& anchor, QSize size, Qt::Edge edge)
{
    constexpr int distance = PopoverPlacement::arrowLength + anchorGap + 1;
    QRect body({}, size);
    body.moveCenter(anchor.center());
    switch (edge) {
    case Qt::TopEdge: body.moveBottom(anchor.top() - distance); break;
    case Qt::BottomEdge: body.moveTop(anchor.bottom() + distance); break;
    case Qt::LeftEdge: body.moveRight(anchor.left() - distance); break;
    case Qt::RightEdge: body.moveLeft(anchor.right() + distance); break;
    }
    return body;
}

/// Whether it is clear of the anchor and still faces it. Below an icon in a panel at the side, it would not.
bool serves(const QRect& body, const QRect& anchor, Qt::Edge edge)
{
    const QRect wanted = beside(anchor, body.size(), edge);
    const bool facesVertically =
        body.left() <= anchor.center().x() + screenMargin && anchor.center().x() - screenMargin <= body.right();
    const bool facesSideways =
        body.top() <= anchor.center().y() + screenMargin && anchor.center().y() - screenMargin <= body.bottom();
    switch (edge) {
    case Qt::TopEdge: return facesVertically && body.y() <= wanted.y();
    case Qt::BottomEdge: return facesVertically && body.y() >= wanted.y();
    case Qt::LeftEdge: return facesSideways && body.x() <= wanted.x();
    case Qt::RightEdge: break;
    }
    return facesSideways && body.x() >= wanted.x();
}

int arrowPositionFor(const QRect& body, const QRect& anchor, Qt::Edge edge)
{
    const QPoint wanted = anchor.center() - body.topLeft() + QPoint(1, 1);
    const int length = isAboveOrBelow(edge) ? body.width() : body.height();
    return std::clamp(isAboveOrBelow(edge) ? wanted.x() : wanted.y(), 0, length);
}

/// Pointing up from the origin, with a foot inside the body so that the two join. Near a corner one half is
/// narrower, down to a straight side that carries on the body's own.
QPainterPath arrowPath(qreal leftWidth, qreal rightWidth)
{
    constexpr qreal length = PopoverPlacement::arrowLength;
    QPainterPath path({-leftWidth, 0});
    path.cubicTo(-leftWidth * 0.5, 0, -leftWidth * 0.28, -length, 0, -length);
    path.cubicTo(rightWidth * 0.28, -length, rightWidth * 0.5, 0, rightWidth, 0);
    path.lineTo(0, length);
    path.closeSubpath();
    return path;
}

/// A rectangle whose top corners may be rounded less than its bottom ones, or not at all.
QPainterPath box(const QRectF& rect, qreal topLeftRadius, qreal topRightRadius, qreal radius)
{
    QPainterPath path;
    // Clockwise from the top left, each corner from the side before it to the side after it.
    const auto corner = [&path](QPointF point, QPointF towardsCentre, qreal cornerRadius, qreal startAngle) {
        if (cornerRadius <= 0)
            return path.lineTo(point);
        const QPointF centre = point + towardsCentre * cornerRadius;
        path.arcTo(QRectF(centre - QPointF(cornerRadius, cornerRadius), QSizeF(2, 2) * cornerRadius), startAngle, -90);
    };
    path.moveTo(rect.left(), rect.top() + topLeftRadius);
    corner(rect.topLeft(), {1, 1}, topLeftRadius, 180);
    corner(rect.topRight(), {-1, 1}, topRightRadius, 90);
    corner(rect.bottomRight(), {-1, -1}, radius, 0);
    corner(rect.bottomLeft(), {1, -1}, radius, 270);
    path.closeSubpath();
    return path;
}

} // namespace

QPainterPath PopoverPlacement::outline() const
{
    // Drawn as if the arrow were on the top side, then laid on its own side: along that side, and away from it.
    const qreal width = body.width();
    const qreal height = body.height();
    QTransform toSide;
    switch (edge) {
    case Qt::BottomEdge: break;
    case Qt::TopEdge: toSide = QTransform(1, 0, 0, -1, 0, height); break;
    case Qt::RightEdge: toSide = QTransform(0, 1, 1, 0, 0, 0); break;
    case Qt::LeftEdge: toSide = QTransform(0, 1, -1, 0, width, 0); break;
    }
    const qreal along = isAboveOrBelow(edge) ? width : height;
    const qreal across = isAboveOrBelow(edge) ? height : width;
    const qreal radius = std::min({qreal(cornerRadius), along / 2, across / 2});
    // Where the anchor is near the screen's corner, the arrow takes the room of the body's corner.
    const qreal before = arrowPosition;
    const qreal after = along - arrowPosition;
    const QPainterPath shape = box({0, 0, along, across}, std::clamp(before - arrowHalfWidth, 0.0, radius),
                                   std::clamp(after - arrowHalfWidth, 0.0, radius), radius);
    const QPainterPath arrow =
        arrowPath(std::min<qreal>(arrowHalfWidth, before), std::min<qreal>(arrowHalfWidth, after))
            .translated(before, 0);
    // Uniting turns curves into lines, which stay smooth only when it is done at a large scale.
    constexpr qreal detail = 8;
    const auto enlarge = QTransform::fromScale(detail, detail);
    return (enlarge.inverted() * toSide).map(enlarge.map(shape).united(enlarge.map(arrow)));
}

PopoverPlacement placePopover(QSize size, const QRect& anchor, Qt::Edge preferredEdge, const QRect& available)
{
    const QRect bounds = available.adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin);
    const auto placedOn = [&](Qt::Edge edge) {
        const QRect body = keptInside(beside(anchor, size.boundedTo(bounds.size()), edge), bounds);
        return PopoverPlacement{body, edge, arrowPositionFor(body, anchor, edge)};
    };
    for (const Qt::Edge edge : edgesToTry(preferredEdge)) {
        if (const PopoverPlacement placement = placedOn(edge); serves(placement.body, anchor, edge))
            return placement;
    }
    return placedOn(anchor.center().y() > available.center().y() ? Qt::TopEdge : Qt::BottomEdge);
}

} // namespace quillox
