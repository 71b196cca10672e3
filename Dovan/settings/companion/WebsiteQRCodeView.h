// A card with a QR code of the companion web page, to scan with a phone, and a link to the same page.
#pragma once

#include <QUrl>
#include <QWidget>

namespace dovan {

/// The dark modules of the QR code of the text, row by row. Empty when the text is too long for any QR code.
QList<QList<bool>> qrCodeModules(const QByteArray& text);

/// Square, sharp at any scale, on white with a quiet zone.
class QRCodeImage : public QWidget {
    Q_OBJECT

public:
    explicit QRCodeImage(const QByteArray& text, int side);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QList<bool>> m_modules;
};

class WebsiteQRCodeView : public QWidget {
    Q_OBJECT

public:
    /// Without a valid address the card holds no link.
    explicit WebsiteQRCodeView(const QUrl& page);
};

} // namespace dovan
