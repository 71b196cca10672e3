/*
 * Turns a colour role into a concrete QColor and does the arithmetic around it. Resolving reads
 * the shared theme on each call, so its result holds only until the appearance changes. An accent
 * role starts from the desktop's accent, or from the blue pair when there is none, and the
 * on-accent role passes that through the luminance test.
 */
#include "Quillox/foundation/design/Color.h"

#include "Quillox/foundation/design/Theme.h"

#include <algorithm>
#include <cmath>

namespace quillox {

QColor Color::resolved() const
{
    const platform::Appearance& appearance = Theme::shared().appearance();
    QColor color = QColor::fromRgba(appearance.isDark ? m_dark : m_light);
    if (m_source != Source::pair)
        color = appearance.accent.value_or(blue.resolved());
    if (m_source == Source::onAccent)
        color = legibleOn(color);
    color.setAlphaF(float(std::clamp(color.alphaF() * m_opacity, 0.0, 1.0)));
    return color;
}

QColor mixed(const QColor& from, const QColor& to, qreal amount)
{
    const auto share = float(std::clamp(amount, 0.0, 1.0));
    const float alpha = std::lerp(from.alphaF(), to.alphaF(), share);
    // Keeps the division below from having a zero divisor.
    if (alpha == 0)
        return Qt::transparent;
    // Weighted by opacity, or the hue of a nearly invisible colour would muddy the way.
    const float weight = std::min(1.0F, share * to.alphaF() / alpha);
    // From transparent red to opaque blue at 0.5, alpha is 0.5 and weight is 1, so the result is
    // pure blue at half opacity.
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), weight), std::lerp(from.greenF(), to.greenF(), weight),
                            std::lerp(from.blueF(), to.blueF(), weight), alpha);
}

qreal relativeLuminance(const QColor& color)
{
    const auto linear = [](qreal value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

QColor legibleOn(const QColor& background)
{
    constexpr qreal palest = 0.42;
    return relativeLuminance(background) > palest ? QColor(0x16, 0x17, 0x1b) : QColor(Qt::white);
}

} // namespace quillox
