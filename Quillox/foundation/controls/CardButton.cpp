/*
 * Paints a surface as the face of a button, with a wash for hover and press and a focus ring on
 * top, and adds Return and Enter to the keys that click it.
 */
#include "Quillox/foundation/controls/CardButton.h"

#include "Quillox/foundation/controls/Button.h"

namespace quillox {
namespace {
constexpr qreal focusRingGap = 2;
}

CardButton::CardButton(const QString& label, const Surface& surface, std::function<void()> action)
    : m_surface(surface)
{
    setAccessibleName(label);
    // Has Qt repaint when the pointer enters or leaves; the wash in paintEvent depends on it.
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
    // A ring on an accent border would look like the border alone, so there it runs just inside.
    const qreal inset = m_surface.stroke == Color::accent ? m_surface.strokeWidth + focusRingGap : 0;
    // With an accent stroke 2 wide the ring moves in by 4, and a radius of 10 shrinks to 6 to stay
    // concentric.
    paintFocusRing(canvas, *this, QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                   std::max(0.0, m_surface.radius - inset));
}

void CardButton::keyPressEvent(QKeyEvent* event)
{
    if (pressesFocusedButton(*event, *this))
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

} // namespace quillox
