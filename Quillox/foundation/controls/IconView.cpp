/*
 * Paints an icon at a fixed size, either as the icon draws itself or, once a corner radius is set,
 * as a picture that covers the view.
 */
#include "Quillox/foundation/controls/IconView.h"

#include "Quillox/foundation/design/Painting.h"

namespace quillox {

IconView::IconView(Icon icon, int side, const Color& color)
    : IconView(std::move(icon), QSize(side, side), color)
{
}

IconView::IconView(Icon icon, QSize size, const Color& color)
    : m_icon(std::move(icon))
    , m_color(color)
{
    setFixedSize(size);
}

void IconView::setIcon(Icon icon)
{
    if (icon == m_icon)
        return;
    m_icon = std::move(icon);
    update();
}

void IconView::setColor(const Color& color)
{
    if (std::exchange(m_color, color) != color)
        update();
}

void IconView::setCornerRadius(int radius)
{
    m_cornerRadius = radius;
    update();
}

void IconView::paintEvent(QPaintEvent*)
{
    Canvas canvas(this);
    // A radius of 0 differs from none: it still takes the covering path below.
    if (!m_cornerRadius || m_icon.isNull())
        return m_icon.paint(canvas, rect(), m_color);
    // At a pixel scale of 2, a view of 40 by 40 asks for 80 by 80 pixels.
    paintPicture(canvas, rect(), *m_cornerRadius,
                 m_icon.image(size() * pixelScale(canvas), m_color, Qt::KeepAspectRatioByExpanding));
}

} // namespace quillox
