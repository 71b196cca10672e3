// One of the custom icon's two images: its preview, a drop target and a button that opens a file picker.
#pragma once

#include "Quillox/foundation/controls/Card.h"
#include "Quillox/foundation/controls/IconView.h"

#include <QImage>

#include <optional>

namespace dovan {

class IconSlotView : public quillox::Card {
    Q_OBJECT

public:
    IconSlotView(const QString& name, const QString& caption, QImage image);

    /// Null while the slot is empty.
    const QImage& image() const { return m_image; }

signals:
    void imageChanged();
    /// What was dropped or picked cannot be an icon. The slot is as it was.
    void imageRefused();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void selectFile();
    void assign(const std::optional<QImage>& image);
    void showImage();

    QImage m_image;
    quillox::IconView* m_picture;
    QWidget* m_placeholder;
    QWidget* m_preview;
    QWidget* m_selectButton;
};

} // namespace dovan
