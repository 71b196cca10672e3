// Makes a host's measures safe to lay out with: the toolkit's views never reject a number.
#pragma once

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quillox {

/// Anything negative, infinite or not a number becomes 0.
inline qreal cleanLength(qreal length)
{
    return std::isfinite(length) && length > 0 ? length : 0;
}

/// In the whole points of a layout, from 0 to the most that a widget can measure.
inline int layoutLength(qreal length)
{
    return length > 0 ? qRound(std::min<qreal>(length, QWIDGETSIZE_MAX)) : 0;
}

} // namespace quillox
