#include "Dovan/settings/companion/WebsiteQRCodeView.h"

#include "Quillox/foundation/controls/Button.h"
#include "Quillox/foundation/controls/Card.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/layout/Layout.h"

#include <QDesktopServices>
#include <QPainter>

#include <qrencode.h>

using namespace quillox;

namespace dovan {
namespace {

constexpr int codeSide = 142;
constexpr int quietZone = 10;

} // namespace

QList<QList<bool>> qrCodeModules(const QByteArray& text)
{
    QRcode* code = QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M);
    QList<QList<bool>> modules;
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
    setFixedSize(side + 2 * quietZone, side + 2 * quietZone);
    setAccessibleName(tr("Website QR code"));
}

void QRCodeImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Color::quaternary.resolved(), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(frame, 8, 8);
    if (m_modules.isEmpty())
        return;

    // Whole device pixels for each module, so that every edge stays sharp; what is left over widens the margin.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const qreal scale = devicePixelRatioF();
    const int count = int(m_modules.size());
    const int module = std::max(1, int((width() - 2 * quietZone) * scale) / count);
    const qreal offset = (width() * scale - module * count) / 2 / scale;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            if (m_modules[row][column])
                painter.drawRect(QRectF(offset + column * module / scale, offset + row * module / scale, module / scale,
                                        module / scale));
        }
    }
}

WebsiteQRCodeView::WebsiteQRCodeView(const QUrl& page)
{
    constexpr const auto& tokens = QuilloxDesignTokens::standard;
    Button* link = nullptr;
    if (page.isValid() && !page.isRelative()) {
        link = new Button(tr("Learn more"), {.style = ButtonStyle::link, .textStyle = TextStyle::caption},
                          [page] { QDesktopServices::openUrl(page); });
    }
    auto* card = new Card(Column{tokens.spacing.small,
                                 {new QRCodeImage(page.toEncoded(), codeSide),
                                  new Text(tr("Scan with iPhone"), TextStyle::caption, Color::secondary), link}}
                              .centered()
                              .padding(10),
                          Surface{Color::card, Color::quaternary, 12});
    Column{0, {card}}.attachTo(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

} // namespace dovan
