// The card of a long task that the user may stop: a progress ring, a title and a cancel button.
#pragma once

#include "Quillox/settings/progress/AppCircularProgressIndicator.h"

#include <QPixmap>

namespace quillox {

struct AppCancelableCircularProgressStyle {
    /// Of the card, its padding included.
    qreal maximumWidth = 0;
    double shadowOpacity = 0;
    qreal shadowRadius = 0;
    qreal shadowX = 0;
    qreal shadowY = 0;

    bool operator==(const AppCancelableCircularProgressStyle&) const = default;
};

/// The widget is larger than the card by the room that the shadow needs.
class AppCancelableCircularProgressView : public QWidget {
    Q_OBJECT

public:
    struct Configuration {
        std::optional<double> progress;
        QString systemImage;
        /// Of the arc and the symbol.
        Color tint = Color::accent;
        Color trackColor = Color::quaternary;
        Color cancelTint = Color::primary;
        Color borderColor = Color::separator;
        QuilloxDesignTokens tokens;
        AppCircularProgressIndicatorStyle indicatorStyle;
        AppCancelableCircularProgressStyle cardStyle;
        QString progressAccessibilityLabel;
        /// When it is empty, the button's own label is read.
        QString cancelAccessibilityLabel;
        /// The card does not change by itself.
        std::function<void()> onCancel;
        QString title;
        QString cancelLabel;
    };

    explicit AppCancelableCircularProgressView(const Configuration& configuration);

    void setProgress(std::optional<double> progress) { m_ring->setProgress(progress); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppCancelableCircularProgressStyle m_style;
    int m_cornerRadius;
    AppCircularProgressIndicator* m_ring;
    QWidget* m_card;
    /// Kept, because every frame of the ring repaints what lies behind it.
    QPixmap m_shadow;
};

} // namespace quillox
