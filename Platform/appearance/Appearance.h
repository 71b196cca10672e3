// How the user wants programs to look and move.
#pragma once

#include <QColor>
#include <QVariantMap>

#include <optional>

namespace platform {

struct Appearance {
    bool isDark = false;
    std::optional<QColor> accent;
    bool reducesMotion = false;
    bool prefersLargeText = false;
    /// How much texts grow, beyond the screen's own scale.
    qreal textScale = 1;

    bool operator==(const Appearance&) const = default;
};

/// `base` as changed by the settings portal's values, each under its namespace, a slash and its key.
Appearance applyDesktopSettings(Appearance base, const QVariantMap& settings);

/// `base` as changed by a comma-separated list of light, dark, reduce-motion, large-text and an accent as #rrggbb.
Appearance applyOverrides(Appearance base, const QString& overrides);

} // namespace platform
