// The artwork of Dovan's About header: a fan of a playing card with Dovan's icon, a leaf and a coffee cup.
#pragma once

#include "Quillox/catalog/model/AppInfoConfiguration.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/settings/fan/AppFannedStack.h"

#include <QColor>
#include <QWidget>

namespace dovan {

enum class DovanFanObject { playingCard, leaf, coffee };

QString accessibilityLabel(DovanFanObject object);

/// The sizes of the fan and of its objects, all from the tokens.
struct DovanFanMetrics {
    explicit DovanFanMetrics(const quillox::QuilloxDesignTokens& tokens);

    /// supporterAvatarSmall over profileAvatar: 0.75 with the standard tokens.
    qreal scale;
    QSizeF itemSize;
    qreal horizontalSpread;
    QMargins contentInsets;
    QSizeF frameSize;
    QSizeF playingCardSize;
    QSizeF compactPlayingCardSize;
    qreal leafSide;
    qreal coffeeSide;
};

/// The card is painted, not a picture, so that it stays sharp at every scale. Its bottom index reads upside down.
void paintPlayingCard(QPainter& painter, const QRectF& rect, const quillox::QuilloxDesignTokens& tokens,
                      const QColor& ink, bool usesCompactAspectRatio = false);
/// One object at its own size, centred in `rect`.
void paintFanArtwork(QPainter& painter, const QRectF& rect, DovanFanObject object,
                     const quillox::QuilloxDesignTokens& tokens);

/// The fan, which the user can drag and whose cards come to the top when chosen.
class DovanMacAboutFan : public quillox::AppFannedStack {
    Q_OBJECT

public:
    explicit DovanMacAboutFan(const quillox::QuilloxDesignTokens& tokens);

    /// With the settings window's tokens, as the About header reserves it.
    static QSize frameSize();
};

/// The toolkit's About header, with room for the fan as its artwork.
class DovanMacAboutHeader : public QWidget {
    Q_OBJECT

public:
    explicit DovanMacAboutHeader(const quillox::AppInfoConfiguration& configuration);
};

} // namespace dovan
