// Picks the status icon for the chosen style or the user's own pair.
#pragma once

#include "Dovan/engine/icons/CustomStatusIconPair.h"

#include <QMap>

namespace dovan {

/// The images are templates: only their shape counts, and whoever shows one tints it.
class IconController {
public:
    /// One of the built-in icons, `side` pixels square. Null when its file is missing.
    static QImage styleImage(qint64 iconIndex, bool isActive, int side = 96);
    /// What the icon means, for tool tips and screen readers.
    static QString description(bool isActive);

    void setIconIndex(qint64 iconIndex);
    /// Used in place of the style while present.
    void setCustomPair(std::optional<CustomStatusIconPair> pair) { m_customPair = std::move(pair); }

    QImage currentImage() const { return image(false); }
    QImage currentActiveImage() const { return image(true); }
    /// The installed symbolic icon of the same shape, which a panel may draw in its own colours instead. Empty for the
    /// user's own pair, which is installed nowhere.
    QString iconName(bool isActive) const;

private:
    QImage image(bool isActive) const;

    qint64 m_iconIndex = 0;
    std::optional<CustomStatusIconPair> m_customPair;
    /// Drawn when first asked for, by whether active.
    mutable QMap<bool, QImage> m_styleImages;
};

} // namespace dovan
