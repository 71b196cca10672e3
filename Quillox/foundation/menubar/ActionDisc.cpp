/*
 * Paints an icon on a disc whose look follows one animated value from 0, unlit, to 1, lit.
 * setState() only sets the target, and paintEvent() mixes halo, sheen and icon colour from the
 * current value.
 */
#include "Quillox/foundation/menubar/ActionDisc.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/design/Painting.h"

namespace quillox {
namespace {

constexpr Spring lighting{0.32, 0.72};
constexpr qreal iconShare = 0.52;
constexpr Color unlitColor{0x17202240, 0x1ff0f2ff};

} // namespace

ActionDisc::ActionDisc(int diameter, int haloWidth)
    : m_haloWidth(haloWidth)
{
    // A diameter of 32 with a halo of 10 makes the widget 52 wide.
    setFixedSize(diameter + 2 * haloWidth, diameter + 2 * haloWidth);
    hideFromAccessibility(this);
}

void ActionDisc::setState(const Icon& icon, bool isLit)
{
    if (std::exchange(m_icon, icon) != icon)
        update();
    // Repeating the same state must not start the animation again.
    if (m_light.target() != qreal(isLit))
        m_light.animateTo(isLit, lighting);
}

void ActionDisc::paintEvent(QPaintEvent*)
{
    const qreal light = m_light.value();
    const QRectF disc = centeredSquare(rect(), width() - 2 * m_haloWidth);
    const QColor accent = Color::accent.resolved();
    Canvas canvas(this);
    canvas.setPen(Qt::NoPen);

    canvas.setBrush(Color::accent.opacity(0.17 * light).resolved());
    // Fully lit, the halo reaches 0.8 of its width beyond the disc on each side.
    canvas.drawEllipse(centeredSquare(disc, disc.width() + 1.6 * m_haloWidth * light));

    QLinearGradient sheen(disc.topLeft(), disc.bottomLeft());
    sheen.setColorAt(0, mixed(unlitColor.resolved(), mixed(accent, Qt::white, 0.16), light));
    sheen.setColorAt(1, mixed(unlitColor.resolved(), mixed(accent, Qt::black, 0.06), light));
    canvas.setBrush(sheen);
    canvas.drawEllipse(disc);

    const QColor ink = mixed(Color::primary.opacity(0.8).resolved(), Color::onAccent.resolved(), light);
    // Rounded to an even side: a disc of 32 gives 16.
    m_icon.paint(canvas, centeredSquare(disc, 2 * qRound(disc.width() * iconShare / 2)), ink);
}

} // namespace quillox
