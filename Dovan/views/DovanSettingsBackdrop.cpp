#include "Dovan/views/DovanSettingsBackdrop.h"

#include "Quillox/foundation/design/Color.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace quillox;

namespace dovan {
namespace {

/// The wash's middle stop, between the accent and nothing.
constexpr Color gradientColor{0xff7a5cf0, 0xff5a48c8};

void paintBase(QPainter& painter, const QRectF& rect)
{
    painter.fillRect(rect, Color::window.resolved());
}

/// The status item's cup on a grid of 24, without its saucer: as wide as the window, the saucer's bar would lie
/// across the window as a band, just above or below the footer as the pane's height moves the picture.
QPainterPath cup()
{
    QPainterPath body({3.5, 7.5});
    body.lineTo(17.5, 7.5);
    body.lineTo(17.5, 11);
    body.arcTo(QRectF(5.5, 5, 12, 12), 0, -90);
    body.lineTo(9.5, 17);
    body.arcTo(QRectF(3.5, 5, 12, 12), 270, -90);
    body.closeSubpath();
    body.moveTo(17.5, 8.8);
    body.lineTo(18.8, 8.8);
    body.arcTo(QRectF(16.2, 8.8, 5.2, 5.2), 90, -180);
    body.lineTo(16.8, 14);
    return body;
}

AppBackdropLayer decoration(const DovanSettingsDesignTokens& tokens)
{
    return [tokens](QPainter& painter, const QRectF& rect) {
        constexpr qreal grid = 24;
        constexpr qreal strokeWidth = 1.8;
        // Drawn rather than taken from the colourful program icon, whose pale middle would leave only its lower edge
        // showing.
        const qreal scale = tokens.decorationSize / grid;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(rect.center().x() - tokens.decorationSize / 2.0 + tokens.decorationHorizontalOffset,
                          rect.center().y() - tokens.decorationSize / 2.0);
        painter.scale(scale, scale);
        painter.strokePath(cup(),
                           QPen(Color::accent.resolved(), strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.restore();
    };
}

void paintWash(QPainter& painter, const QRectF& rect)
{
    QLinearGradient gradient(rect.bottomLeft(), rect.topRight());
    gradient.setColorAt(0, Color::accent.resolved());
    gradient.setColorAt(0.5, gradientColor.resolved());
    gradient.setColorAt(1, Qt::transparent);
    painter.fillRect(rect, gradient);
}

} // namespace

DovanSettingsBackdrop::DovanSettingsBackdrop(const DovanSettingsDesignTokens& tokens)
    : AppDecorativeBackdrop(tokens.decorationOpacity, tokens.decorationBlur, tokens.washOpacity, paintBase,
                            decoration(tokens), paintWash)
{
    setObjectName("DovanSettingsBackdrop");
}

} // namespace dovan
