// A purely decorative background: a plain base, a softened decoration over it and a wash over both.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace quillox {

/// Paints one layer into the backdrop's whole rectangle.
using AppBackdropLayer = std::function<void(QPainter& painter, const QRectF& rect)>;

/// Clicks pass through it and screen readers never meet it, so it can lie behind anything.
class AppDecorativeBackdrop : public QWidget {
public:
    /// The numbers are taken as they are.
    AppDecorativeBackdrop(qreal decorationOpacity, qreal decorationBlurRadius, qreal washOpacity, AppBackdropLayer base,
                          AppBackdropLayer decoration, AppBackdropLayer wash);

    qreal decorationOpacity() const { return m_decorationOpacity; }
    qreal decorationBlurRadius() const { return m_decorationBlurRadius; }
    qreal washOpacity() const { return m_washOpacity; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QImage& blurredDecoration(qreal pixelRatio);

    qreal m_decorationOpacity;
    qreal m_decorationBlurRadius;
    qreal m_washOpacity;
    AppBackdropLayer m_base;
    AppBackdropLayer m_decoration;
    AppBackdropLayer m_wash;
    QImage m_cachedDecoration;
};

} // namespace quillox
