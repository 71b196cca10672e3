#include "Dovan/settings/deep/DeepAwakeToggle.h"

#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Quillox/foundation/Views.h"

#include <cmath>

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = settingsTokens;
constexpr int glowRadius = tokens.family.spacing.medium;
constexpr Surface ringSurface{Color::primary.opacity(tokens.deepRingFillOpacity),
                              Color::primary.opacity(tokens.cardStrokeOpacity), Surface::capsule,
                              tokens.family.border.thin};
constexpr qreal pressedScale = 0.95;

} // namespace

QColor dialLabelColor(const QColor& accent, const QColor& primary, const QColor& background)
{
    // Luminance is a weighted sum of linear red, green and blue, so it blends just as they do.
    const qreal under =
        std::lerp(relativeLuminance(background), relativeLuminance(primary), tokens.deepRingFillOpacity);
    const qreal disc = std::lerp(under, relativeLuminance(accent), accent.alphaF() * tokens.deepFillOpacity);
    constexpr qreal flare = 0.05;
    const qreal againstBlack = (disc + flare) / flare;
    const qreal againstWhite = (1 + flare) / (disc + flare);
    return againstBlack >= againstWhite ? Qt::black : Qt::white;
}

DeepAwakeToggle::DeepAwakeToggle(std::function<void()> action)
    : CardButton({}, {}, std::move(action))
{
    appTypography(this, TextStyle::headline);
    // A toggle button while it switches Deep Control, which a screen reader says as pressed or not as it changes.
    setAccessibility(this, {.role = QAccessible::Button});
}

void DeepAwakeToggle::setFace(Face face)
{
    m_face = face;
    m_light.animateTo(face == Face::on);
    const bool isSetUp = face == Face::setUp;
    // A disc that covers the whole dial needs room beyond it for its glow.
    const int side = tokens.deepDiameter + (isSetUp ? 2 * glowRadius : 0);
    setFixedSize(side, side);
    setCheckable(!isSetUp);
    setChecked(face == Face::on);
    if (isSetUp)
        setAccessibility(this, {tr("Set up Deep Control"), {}, tr("Starts the optional Deep Control setup")});
    else
        setAccessibility(this, {tr("Deep Control"), label(), tr("Toggles Deep Control"), "DovanDeepControlToggle"});
    update();
}

void DeepAwakeToggle::paintEvent(QPaintEvent*)
{
    const bool isSetUp = m_face == Face::setUp;
    const Color unlit = Color::primary.opacity(tokens.deepInactiveOpacity);
    const Color tint = isSetUp ? Color::orange : mixed(unlit.resolved(), Color::accent.resolved(), m_light.value());
    const int diameter = isSetUp ? tokens.deepDiameter : tokens.deepInnerDiameter;
    const QRectF disc = centeredSquare(rect(), diameter * (isDown() ? pressedScale : 1));

    Canvas canvas(this);
    ringSurface.paint(canvas, ring());
    if (underMouse())
        Surface{.fill = Color::fill, .radius = Surface::capsule}.paint(canvas, ring());
    paintShadow(canvas, roundedPath(disc, disc.width() / 2), tint.opacity(tokens.deepGlowOpacity).resolved(),
                glowRadius);
    Surface{.fill = tint.opacity(tokens.deepFillOpacity), .radius = Surface::capsule}.paint(canvas, disc);
    paintFocusRing(canvas, *this, ring(), Surface::capsule);

    if (m_face == Face::on)
        canvas.setPen(dialLabelColor(Color::accent.resolved(), Color::primary.resolved(), Color::window.resolved()));
    else
        canvas.setPen((isSetUp ? Color::black : Color::primary).resolved());
    canvas.drawText(ring(), Qt::AlignCenter | Qt::TextWordWrap, label());
}

bool DeepAwakeToggle::hitButton(const QPoint& position) const
{
    return QLineF(ring().center(), position).length() <= ring().width() / 2;
}

QRectF DeepAwakeToggle::ring() const
{
    return centeredSquare(rect(), tokens.deepDiameter);
}

QString DeepAwakeToggle::label() const
{
    if (m_face == Face::setUp)
        return tr("Set Up");
    return m_face == Face::on ? tr("On") : tr("Off");
}

} // namespace dovan
