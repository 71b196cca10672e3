// A QR code drawn from its text, black on white, sharp at any scale.
#pragma once

#include <QWidget>

namespace dovan {

/// The dark modules of the text's QR code, row by row. Empty when no QR code can hold the text.
QList<QList<bool>> qrCodeModules(const QByteArray& text);

class QRCodeImage : public QWidget {
    Q_OBJECT

public:
    /// `side` is the code's own, without the quiet zone around it.
    QRCodeImage(const QByteArray& text, int side);

    qsizetype moduleCount() const { return m_modules.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QList<bool>> m_modules;
};

} // namespace dovan
