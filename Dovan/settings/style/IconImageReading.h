// Turns a file or a dragged item into an image that can serve as a status icon, whatever it really holds.
#pragma once

#include <QImage>

#include <optional>

class QMimeData;

namespace dovan {

/// Larger images are refused before they are decoded: a small file can unpack to gigabytes.
inline constexpr int largestIconImageSide = 4096;

/// None when the file is not an image, is too large, or shows nothing.
std::optional<QImage> readIconImage(const QString& path);

/// Whether a drag carries an image or a local file.
bool offersIconImage(const QMimeData& drag);

/// The dragged image or else the first dragged file, under the same conditions.
std::optional<QImage> readIconImage(const QMimeData& drag);

} // namespace dovan
