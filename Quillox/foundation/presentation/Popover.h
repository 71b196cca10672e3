// A transient window with an arrow. A click outside it or Escape closes it.
#pragma once

#include "Quillox/foundation/design/Motion.h"
#include "Quillox/foundation/presentation/FloatingShape.h"

namespace quillox {

/// It is as large as its content, and follows when that changes.
class Popover : public QWidget {
    Q_OBJECT

public:
    /// The content's window title names it.
    explicit Popover(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }

    /// Shows it beside a rectangle of the screen, on that side of it if there is room.
    void presentAt(const QRect& anchor, Qt::Edge preferredEdge);
    void dismiss(bool animated = false);

signals:
    /// It has left the screen, for whatever reason. Delete it only with deleteLater().
    void dismissed();
    /// Sent just before `dismissed`.
    void clickedOutside(const QPoint& screenPosition);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void place();
    void takeFocus();
    void keepTryingToGrab(int attemptsLeft);
    void takeKeyboard();
    void dismissUnlessInUse();
    void pressedAt(const QPoint& screenPosition);

    QWidget* m_content;
    FloatingShape m_shape;
    AnimatedValue m_opacity;
    QRect m_anchor;
    Qt::Edge m_preferredEdge = Qt::BottomEdge;
};

/// A popover that belongs to a widget and points at it. Make it once and present it as often as needed.
class AnchoredPopover : public Popover {
    Q_OBJECT

public:
    /// `edge` is the side of the anchor on which it would like to be.
    AnchoredPopover(QWidget* anchor, QWidget* content, Qt::Edge edge = Qt::TopEdge);

    /// Nothing is presented while the anchor is not visible.
    void setPresented(bool isPresented);
    void present() { setPresented(true); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void passClickOn(const QPoint& screenPosition);

    Qt::Edge m_edge;
};

} // namespace quillox
