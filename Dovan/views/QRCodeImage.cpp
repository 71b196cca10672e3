/*
 * Encodes a text once, at construction, into a square grid of modules, and paints that grid at
 * each paint event in steps that suit the screen's pixel ratio.
 */
#include "Dovan/views/QRCodeImage.h"

#include <QPainter>

#include <qrencode.h>

namespace dovan {

QList<QList<bool>> qrCodeModules(const QByteArray& text)
{
    QList<QList<bool>> modules;
    // Version 0 lets the library pick the smallest code that holds the text, which it reads up to
    // the first zero byte.
    QRcode* code = text.isEmpty() ? nullptr : QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M);
    if (!code)
        return modules;
    for (int row = 0; row < code->width; ++row) {
        QList<bool> line;
        for (int column = 0; column < code->width; ++column)
            line << ((code->data[row * code->width + column] & 1) != 0);
        modules << line;
    }
    QRcode_free(code);
    return modules;
}

QRCodeImage::QRCodeImage(const QByteArray& text, int side)
    : m_modules(qrCodeModules(text))
{
    setFixedSize(side, side);
}

void QRCodeImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int count = int(m_modules.size());
    if (count == 0)
        return;
    // Whole device pixels for each module, so that no edge is blurred; what is left over widens the margin.
    const qreal scale = devicePixelRatioF();
    // At side 142, ratio 1.5 and 29 modules, 213 / 29 gives 7 device pixels, a step of 4.67 and an
    // offset of 3.33. The minimum of 1 keeps the step from being zero.
    const int module = std::max(1, int(width() * scale) / count);
    const qreal step = module / scale;
    const qreal offset = (width() - step * count) / 2;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            if (m_modules[row][column])
                painter.fillRect(QRectF(offset + column * step, offset + row * step, step, step), Qt::black);
        }
    }
}

} // namespace dovan
