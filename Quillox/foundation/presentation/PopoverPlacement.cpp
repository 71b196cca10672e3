#include "Quillox/foundation/presentation/PopoverPlacement.h"

#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/presentation/Screens.h"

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
    constexpr int inset = PopoverPlacement::cornerRadius + arrowHalfWidth;
    const QPoint wanted = anchor.center() - body.topLeft() + QPoint(1, 1);
    const int length = isAboveOrBelow(edge) ? body.width() : body.height();
    if (length < 2 * inset)
        return length / 2;
    return std::clamp(isAboveOrBelow(edge) ? wanted.x() : wanted.y(), inset, length - inset);
}

/// Pointing up from the origin, with a foot inside the body so that the two join.
QPainterPath arrowPath()
{
    constexpr qreal width = arrowHalfWidth;
    constexpr qreal length = PopoverPlacement::arrowLength;
    QPainterPath path({-width, 0});
    path.cubicTo(-width * 0.5, 0, -width * 0.28, -length, 0, -length);
    path.cubicTo(width * 0.28, -length, width * 0.5, 0, width, 0);
    path.lineTo(0, length);
    path.closeSubpath();
    return path;
}

} // namespace

QPainterPath PopoverPlacement::outline() const
{
    QTransform toSide;
    switch (edge) {
    case Qt::BottomEdge: toSide.translate(arrowPosition, 0); break;
    case Qt::TopEdge: toSide.translate(arrowPosition, body.height()).rotate(180); break;
    case Qt::RightEdge: toSide.translate(0, arrowPosition).rotate(-90); break;
    case Qt::LeftEdge: toSide.translate(body.width(), arrowPosition).rotate(90); break;
    }
    // Uniting turns curves into lines, which stay smooth only when it is done at a large scale.
    constexpr qreal detail = 8;
    const auto enlarge = QTransform::fromScale(detail, detail);
    const QPainterPath box = roundedPath(QRectF({}, body.size()), cornerRadius);
    return enlarge.inverted().map(enlarge.map(box).united((toSide * enlarge).map(arrowPath())));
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
