// Simple changes to images.
#pragma once

#include <QColor>
#include <QImage>

namespace quillox {

/// The image's shape in one colour.
QImage tinted(QImage image, const QColor& color);

/// Spreads each pixel over about `radius` pixels in every direction; beyond the edges the image is transparent.
QImage blurred(QImage image, int radius);

} // namespace quillox
