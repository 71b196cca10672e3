// Shows that work goes on: a spinner when its length is unknown, else a bar.
#pragma once

#include "Quillox/foundation/design/Color.h"

#include <QProgressBar>
#include <QVariantAnimation>

namespace quillox {

/// It turns only while it is visible.
class Spinner : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(int side = 16, const Color& color = Color::secondary);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Color m_color;
    QVariantAnimation m_turn;
};

class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(qreal fraction = 0, const Color& tint = Color::accent);

    /// From 0 to 1.
    void setFraction(qreal fraction);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color m_tint;
};

} // namespace quillox
