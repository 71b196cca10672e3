/*
 * Two steps turn a base appearance into the final one. applyDesktopSettings works from a map of
 * desktop settings, and applyOverrides from a list of words. Both take the base by value and
 * return the changed copy, so neither keeps state.
 */
#include "Platform/appearance/Appearance.h"

#include <algorithm>

namespace platform {
namespace {

constexpr qreal largeTextScale = 1.25;
constexpr qreal largestTextScale = 2;
enum ColorScheme { noPreference, preferDark, preferLight };

/// The portal says "no accent" with components outside 0...1.
std::optional<QColor> accentFrom(const QVariantList& components)
{
    const auto isValid = [](const QVariant& component) { return component.toReal() >= 0 && component.toReal() <= 1; };
    if (components.size() != 3 || !std::all_of(components.begin(), components.end(), isValid))
        return std::nullopt;
    return QColor::fromRgbF(components[0].toFloat(), components[1].toFloat(), components[2].toFloat());
}

} // namespace

Appearance applyDesktopSettings(Appearance base, const QVariantMap& settings)
{
    // A missing scheme reads as 0, which is noPreference, and only then does the theme's name
    // count. Adwaita-dark gives dark, but a scheme of 2 gives light whatever the theme.
    if (const int scheme = settings.value("org.freedesktop.appearance/color-scheme").toInt(); scheme != noPreference)
        base.isDark = scheme == preferDark;
    else if (const auto theme = settings.value("org.gnome.desktop.interface/gtk-theme"); theme.isValid())
        base.isDark = theme.toString().contains("dark", Qt::CaseInsensitive);

    if (const auto accent = accentFrom(settings.value("org.freedesktop.appearance/accent-color").toList()))
        base.accent = accent;

    // The defaults of true and 1 keep an absent key from counting as a wish for less motion.
    base.reducesMotion = settings.value("org.freedesktop.appearance/reduced-motion").toInt() == 1
        || !settings.value("org.gnome.desktop.interface/enable-animations", true).toBool()
        || settings.value("org.kde.kdeglobals.KDE/AnimationDurationFactor", 1).toReal() == 0;

    const qreal scale = settings.value("org.gnome.desktop.interface/text-scaling-factor", 1).toReal();
    // A factor of 0.8 becomes 1, 1.5 stays and also counts as large text, and 3 becomes 2.
    base.textScale = std::clamp(scale, 1.0, largestTextScale);
    base.prefersLargeText = base.textScale >= largeTextScale;
    return base;
}

Appearance applyOverrides(Appearance base, const QString& overrides)
{
    // Words apply from left to right, so the last one wins in "light,dark". They are not trimmed,
    // and unknown ones are skipped.
    for (const auto& word : overrides.split(',', Qt::SkipEmptyParts)) {
        if (word == "light" || word == "dark") {
            base.isDark = word == "dark";
        } else if (word == "reduce-motion") {
            base.reducesMotion = true;
        } else if (word == "large-text") {
            base.prefersLargeText = true;
            base.textScale = largeTextScale;
        } else if (word.startsWith('#') && QColor::isValidColorName(word)) {
            base.accent = QColor(word);
        }
    }
    return base;
}

} // namespace platform
