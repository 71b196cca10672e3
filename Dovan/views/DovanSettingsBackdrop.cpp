#include "Dovan/views/DovanSettingsBackdrop.h"

#include "Platform/resources/Resources.h"
#include "Quillox/foundation/design/Icon.h"

#include <QLinearGradient>
#include <QPainter>

using namespace quillox;

namespace dovan {
namespace {

/// The wash's middle stop, between the accent and nothing.
constexpr Color gradientColor{0xff7a5cf0, 0xff5a48c8};

void paintBase(QPainter& painter, const QRectF& rect)
{
    painter.fillRect(rect, Color::window.resolved());
}

AppBackdropLayer decoration(const DovanSettingsDesignTokens& tokens)
{
    return [tokens](QPainter& painter, const QRectF& rect) {
        const QRectF frame(rect.center().x() - tokens.decorationSize / 2.0 + tokens.decorationHorizontalOffset,
                           rect.center().y() - tokens.decorationSize / 2.0, tokens.decorationSize,
                           tokens.decorationSize);
        // The status item's cup, large and faint in the accent, rather than the colourful program icon, whose pale
        // middle would leave only its lower edge showing. It has no saucer: as wide as the window, the saucer's bar
        // would lie across it as a band, just above or below the footer as the pane's height moves the picture.
        Icon::file(platform::resourcePath("icons/dovanCup.svg"))
            .asTemplate()
            .paint(painter, frame, Color::accent, Qt::KeepAspectRatioByExpanding);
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
