/*
 * Paints a surface behind whatever layout is attached, and draws a divider the same way, as a
 * surface fixed to one pixel across its orientation.
 */
#include "Quillox/foundation/controls/Card.h"

namespace quillox {

Card::Card(const Surface& surface)
    : m_surface(surface)
{
}

Card::Card(const Stack& content, const Surface& surface)
    : Card(surface)
{
    content.attachTo(this);
}

void Card::setSurface(const Surface& surface)
{
    // The exchange returns the old surface, so setting an equal one repaints nothing.
    if (std::exchange(m_surface, surface) != surface)
        update();
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_surface.paint(painter, rect());
}

Divider::Divider(Qt::Orientation orientation)
    : Card(Surface{.fill = Color::separator})
{
    expanding(this, orientation);
    if (orientation == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
}

} // namespace quillox
