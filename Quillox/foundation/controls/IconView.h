// Shows a symbol or a picture.
#pragma once

#include "Quillox/foundation/design/Icon.h"

#include <QWidget>

namespace quillox {

class IconView : public QWidget {
    Q_OBJECT

public:
    /// The colour tints a symbol or template.
    explicit IconView(Icon icon, int side = 16, const Color& color = Color::primary);
    IconView(Icon icon, QSize size, const Color& color = Color::primary);

    const Icon& icon() const { return m_icon; }
    void setIcon(Icon icon);
    void setColor(const Color& color);
    /// Makes the picture cover the view, cropped to these corners. Surface::capsule gives a circle.
    void setCornerRadius(int radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon m_icon;
    Color m_color;
    std::optional<int> m_cornerRadius;
};

} // namespace quillox
