/*
 * Draws a control in layers: the green tile, then a face inside a square centred on it. The
 * constructor copies what painting needs and fixes the size, so the control need not outlive the
 * call. paintEvent then picks one of three painters by m_face and hands it the same square. The
 * cross and the round button are built alike, with a shadow, a lit gradient and a dark outline,
 * while the system pill is flat.
 */
#include "Dovan/arcade/guide/DovanArcadeControlIllustration.h"

#include "Quillox/foundation/Views.h"

#include <array>

using namespace quillox;

namespace dovan {
namespace {

/// Display P3's (51, 90, 45) in sRGB.
constexpr Color arcadeTileGreen{0xff245b27, 0xff245b27};
constexpr Color arcadeInkCream{0xfff0f0d9, 0xfff0f0d9};
constexpr Color arcadeRubberBlack{0xff1a1a1a, 0xff1a1a1a};

QColor black(qreal opacity)
{
    return Color::black.opacity(opacity).resolved();
}

/// Lit from the top left.
QLinearGradient rubber(const QRectF& face, float highlight)
{
    // Runs between the corners of the whole face, not of the shape drawn, so light falls the same
    // way on the cross and the circle.
    QLinearGradient gradient(face.topLeft(), face.bottomRight());
    gradient.setStops({{0, QColor::fromRgbF(highlight, highlight, highlight)}, {1, arcadeRubberBlack.resolved()}});
    return gradient;
}

/// A plus sign whose arms are a third of the rectangle wide, with every corner rounded, the inner ones too.
QPainterPath dpadShape(const QRectF& rect, qreal cornerRadius)
{
    // Clockwise from the left end of the top edge. Neighbours are exactly one third apart, so
    // their difference is a unit vector, on which the rounding below relies.
    constexpr std::array<QPoint, 12> thirds{
        {{1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 2}, {0, 2}, {0, 1}, {1, 1}}};
    // Each edge is a third long and gives up the radius at both ends, so a sixth is the most that
    // fits: at 48 wide, edges are 16 and the radius at most 8.
    const qreal radius = std::min({rect.width() / 6, rect.height() / 6, cornerRadius});
    QPainterPath path;
    for (std::size_t index = 0; index < thirds.size(); ++index) {
        const QPoint corner = thirds[index];
        const QPointF vertex = rect.topLeft() + QPointF(corner.x() * rect.width(), corner.y() * rect.height()) / 3;
        const auto towards = [&](std::size_t neighbour) {
            // The point on the edge to that neighbour where the rounding starts or ends.
            return vertex + radius * QPointF(thirds[neighbour % thirds.size()] - corner);
        };
        // The first corner needs its own case: 0 - 1 would wrap around in std::size_t, and its
        // remainder by 12 is 3, not 11.
        if (index == 0)
            path.moveTo(towards(thirds.size() - 1));
        else
            path.lineTo(towards(index - 1));
        // With the corner itself as control point, the curve leaves along one edge and arrives
        // along the next, whether the corner points out or in.
        path.quadTo(vertex, towards(index + 1));
    }
    path.closeSubpath();
    return path;
}

} // namespace

DovanArcadeControlIllustration::DovanArcadeControlIllustration(const DovanArcadeGuideControl& control,
                                                               const QuilloxDesignTokens& tokens)
    : m_face(control.face)
    , m_letter(control.rawValue.toUpper())
    , m_tokens(tokens)
{
    // Leaves a margin around the face for its shadow and outline: a target of 44 with a spacing of
    // 4 makes 52.
    const int side = tokens.size.minimumControlTarget + 2 * tokens.spacing.extraTight;
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
}

void DovanArcadeControlIllustration::paintEvent(QPaintEvent*)
{
    Canvas canvas(this);
    Surface{.fill = arcadeTileGreen, .radius = m_tokens.radius.control}.paint(canvas, rect());
    const QRectF face = centeredSquare(rect(), m_tokens.size.minimumControlTarget);
    switch (m_face) {
    case DovanArcadeGuideControl::Face::dpad: return paintDPadFace(canvas, face);
    case DovanArcadeGuideControl::Face::action: return paintRubberActionFace(canvas, face);
    case DovanArcadeGuideControl::Face::system: return paintRubberSystemFace(canvas, face);
    }
}

void DovanArcadeControlIllustration::paintDPadFace(QPainter& painter, const QRectF& face) const
{
    const QPainterPath cross = dpadShape(face, m_tokens.radius.compact);
    paintShadow(painter, cross, black(0.3), m_tokens.spacing.extraTight, QPointF(0, m_tokens.spacing.hairline));
    painter.fillPath(cross, rubber(face, 0.19F));
    painter.strokePath(cross, QPen(black(0.6), m_tokens.border.emphasized));

    // Both the width of an arm and the step from the middle of the cross to the middle of an arm.
    const qreal unit = face.width() / 3;
    painter.setBrush(black(0.28));
    painter.setPen(QPen(Color::white.opacity(0.08).resolved(), m_tokens.border.thin));
    // The dimple in the middle. The lower bound keeps its size from going negative when the
    // spacing exceeds an arm's width.
    painter.drawEllipse(centeredSquare(face, std::max(unit - m_tokens.spacing.medium, 0.0)));

    const std::pair<QString, QPointF> arrows[] = {
        {"up", {0, -1}}, {"down", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    for (const auto& [name, direction] : arrows) {
        // Moves the square by one arm: in a face 48 wide the centre goes from 24 to 8 for left.
        const QRectF place = centeredSquare(face.translated(unit * direction), TextStyle::caption2.baseSize);
        Icon("arrowtriangle." + name + ".fill").paint(painter, place, arcadeInkCream.opacity(0.7));
    }
}

void DovanArcadeControlIllustration::paintRubberActionFace(QPainter& painter, const QRectF& face) const
{
    QPainterPath circle;
    circle.addEllipse(face);
    paintShadow(painter, circle, black(0.35), m_tokens.spacing.extraTight, QPointF(0, m_tokens.spacing.hairline));
    painter.fillPath(circle, rubber(face, 0.22F));
    painter.strokePath(circle, QPen(black(0.7), m_tokens.border.emphasized));

    QFont font = Typography::shared().font(TextStyle::headline.bold());
    // Set in pixels from the base size, so the letter keeps fitting its circle.
    font.setPixelSize(qRound(TextStyle::headline.baseSize));
    painter.setFont(font);
    painter.setPen(arcadeInkCream.opacity(0.85).resolved());
    painter.drawText(face, Qt::AlignCenter, m_letter);
}

void DovanArcadeControlIllustration::paintRubberSystemFace(QPainter& painter, const QRectF& face) const
{
    QRectF pill(0, 0, face.width(), m_tokens.spacing.medium);
    pill.moveCenter(face.center());
    // Half the height as radius makes the ends semicircles.
    const QPainterPath capsule = roundedPath(pill, pill.height() / 2);
    painter.fillPath(capsule, arcadeRubberBlack.resolved());
    painter.strokePath(capsule, QPen(black(0.5), m_tokens.border.thin));
}

} // namespace dovan
