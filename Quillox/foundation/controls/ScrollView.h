// Scrolls its content, without a frame or a background of its own.
#pragma once

#include "Quillox/foundation/layout/Layout.h"

#include <QScrollArea>

namespace quillox {

/// It asks for its content's size and makes do with less. The scroll bar floats over the content's edge. It takes no
/// focus itself: give it a name and the focus where its content has no control but is there to be read by scrolling.
/// A control of its content that takes the focus is scrolled into view, however it came by the focus, unless only its
/// window was activated again.
class ScrollView : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollView(QWidget* content, Qt::Orientation orientation = Qt::Vertical);
    explicit ScrollView(const Stack& content, Qt::Orientation orientation = Qt::Vertical);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    /// Scrolls a control of its content into view, once the layout has placed it.
    void reveal(QWidget* focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Orientation m_orientation;
};

} // namespace quillox
