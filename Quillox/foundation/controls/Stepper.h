// Minus and plus for a whole number in a range. The number itself is shown by a text or field beside it.
#pragma once

#include <QSlider>

namespace quillox {

/// A slider underneath, for its range, its arrow keys and what it tells a screen reader.
class Stepper : public QSlider {
    Q_OBJECT

public:
    Stepper(int minimum, int maximum, int value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The user changed the value; `valueChanged` also reports setValue().
    void stepped(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent* event) override;

private:
    QRectF half(SliderAction action) const;
};

} // namespace quillox
