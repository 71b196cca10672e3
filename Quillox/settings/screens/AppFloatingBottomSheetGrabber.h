// The pill at the top of a floating sheet, which can be dragged from well above and below itself.
#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace quillox {

struct AppFloatingBottomSheetGrabberStyle {
    /// A length that is negative or not finite becomes 0, and each height is at least the one before it.
    AppFloatingBottomSheetGrabberStyle(qreal width, qreal pillHeight, qreal layoutHeight, qreal interactionHeight,
                                       qreal opacity);

    static AppFloatingBottomSheetGrabberStyle standard();

    qreal width;
    qreal pillHeight;
    /// Of the row that the grabber takes in a layout.
    qreal layoutHeight;
    /// Of the area that reacts to the pointer.
    qreal interactionHeight;
    qreal opacity;

    bool operator==(const AppFloatingBottomSheetGrabberStyle&) const = default;
};

struct AppFloatingBottomSheetInteractionShape {
    qreal verticalExpansion = 0;

    QRectF path(const QRectF& rect) const { return rect.adjusted(0, -verticalExpansion, 0, verticalExpansion); }
};

/// It only reports the drag: what that does to the sheet is the host's business.
class AppFloatingBottomSheetGrabber : public QWidget {
    Q_OBJECT

public:
    explicit AppFloatingBottomSheetGrabber(
        const AppFloatingBottomSheetGrabberStyle& style = AppFloatingBottomSheetGrabberStyle::standard());

signals:
    /// Both carry the pointer's way since the drag began.
    void dragged(QPoint translation);
    void dragEnded(QPoint translation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takesPointer(const QMouseEvent& event);

    AppFloatingBottomSheetGrabberStyle m_style;
    QPointer<QWindow> m_window;
    std::optional<QPoint> m_dragStart;
};

} // namespace quillox
