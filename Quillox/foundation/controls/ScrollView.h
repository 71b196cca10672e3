// Scrolls its content, without a frame or a background of its own.
#pragma once

#include "Quillox/foundation/layout/Layout.h"

#include <QScrollArea>

namespace quillox {

/// It asks for its content's size and makes do with less. The scroll bar floats over the content's edge. It takes no
/// focus itself: give it a name and the focus where its content has no control but is there to be read by scrolling.
/// A control of its content that takes the focus, however it does, is scrolled into view.
class ScrollView : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollView(QWidget* content, Qt::Orientation orientation = Qt::Vertical);
    explicit ScrollView(const Stack& content, Qt::Orientation orientation = Qt::Vertical);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reveal(QWidget* focused);

    Qt::Orientation m_orientation;
};

} // namespace quillox
