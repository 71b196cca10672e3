#include "Quillox/foundation/controls/CardButton.h"

#include "Quillox/foundation/controls/Button.h"

namespace quillox {

CardButton::CardButton(const QString& label, const Surface& surface, std::function<void()> action)
    : m_surface(surface)
{
    setAccessibleName(label);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (action)
        connect(this, &CardButton::clicked, this, std::move(action));
}

void CardButton::setSurface(const Surface& surface)
{
    if (std::exchange(m_surface, surface) != surface)
        update();
}

void CardButton::paintEvent(QPaintEvent*)
{
    Canvas canvas(this);
    m_surface.paint(canvas, rect());
    if (isEnabled() && (isDown() || underMouse()))
        Surface{.fill = Color::fill.opacity(isDown() ? 1.5 : 0.7), .radius = m_surface.radius}.paint(canvas, rect());
    paintFocusRing(canvas, *this, rect(), m_surface.radius);
}

void CardButton::keyPressEvent(QKeyEvent* event)
{
    if (pressesFocusedButton(*event, *this))
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

} // namespace quillox
