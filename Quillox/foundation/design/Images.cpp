/*
 * Recolours and blurs images in premultiplied ARGB, where a transparent pixel adds no colour to
 * its neighbours. The blur runs along every row and then every column, three times over, with one
 * scratch buffer for all lines. Both functions take the image by value, so the caller's copy is
 * left as it was.
 */
#include "Quillox/foundation/design/Images.h"

#include <QPainter>

#include <vector>

namespace quillox {
namespace {

/// Replaces each of `count` pixels, `stride` apart, by the mean of those within `reach` of it.
void boxBlurLine(QRgb* pixels, int count, qsizetype stride, int reach, std::vector<QRgb>& original)
{
    // The results overwrite the line while the sums still need the old values, hence the copy.
    for (int index = 0; index < count; ++index)
        original[index] = pixels[index * stride];
    int red = 0, green = 0, blue = 0, alpha = 0;
    const auto add = [&](int index, int sign) {
        if (index < 0 || index >= count)
            return;
        const QRgb pixel = original[index];
        red += sign * qRed(pixel);
        green += sign * qGreen(pixel);
        blue += sign * qBlue(pixel);
        alpha += sign * qAlpha(pixel);
    };
    const int span = 2 * reach + 1;
    // Starting at -reach fills the window before the first pixel is written. Each step then adds
    // one pixel and drops one, so the cost does not grow with reach. With reach 1, alphas 0, 255,
    // 0 all become (255 + 1) / 3 = 85. The divisor stays the full span at the ends, which makes
    // the outside count as transparent.
    for (int index = -reach; index < count; ++index) {
        add(index + reach, 1);
        add(index - reach - 1, -1);
        if (index >= 0) {
            pixels[index * stride] =
                qRgba((red + reach) / span, (green + reach) / span, (blue + reach) / span, (alpha + reach) / span);
        }
    }
}

} // namespace

QImage tinted(QImage image, const QColor& color)
{
    if (image.isNull())
        return image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The painter measures in device-independent units, so the size in pixels would be wrong for
    // an image with a pixel ratio.
    painter.fillRect(QRectF(QPointF(), image.deviceIndependentSize()), color);
    painter.end();
    return image;
}

QImage blurred(QImage image, int radius)
{
    // Three box blurs come close to a Gaussian one.
    constexpr int passes = 3;
    if (image.isNull() || radius <= 0)
        return image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    std::vector<QRgb> scratch(std::max(image.width(), image.height()));
    for (int pass = 0; pass < passes; ++pass) {
        // The three reaches add up to the radius: 5 gives 1, 2 and 2.
        const int reach = (radius + pass) / passes;
        for (int y = 0; y < image.height(); ++y)
            boxBlurLine(pixels + y * stride, image.width(), 1, reach, scratch);
        for (int x = 0; x < image.width(); ++x)
            boxBlurLine(pixels + x, image.height(), stride, reach, scratch);
    }
    return image;
}

} // namespace quillox
