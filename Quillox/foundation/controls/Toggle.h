// An on/off control with its title: a check box before it, or a switch at the end of its row.
#pragma once

#include "Quillox/foundation/design/Motion.h"

#include <QCheckBox>

namespace quillox {

class Text;

enum class ToggleStyle { checkbox, switchControl };

/// `clicked` reports the user's changes alone; setChecked() is for following the model.
class Toggle : public QCheckBox {
    Q_OBJECT

public:
    /// Without a title, give it an accessible name.
    explicit Toggle(const QString& title = {}, ToggleStyle style = ToggleStyle::checkbox);

    void setTitle(const QString& title);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;
    void nextCheckState() override;
    bool hitButton(const QPoint& position) const override;

private:
    void paintCheckbox(QPainter& painter, const QRectF& box) const;
    void paintSwitch(QPainter& painter, const QRectF& track) const;

    ToggleStyle m_style;
    /// Holds the place of the box or switch, which the toggle paints.
    QWidget* m_indicator;
    Text* m_title;
    AnimatedValue m_position{this};
};

} // namespace quillox
