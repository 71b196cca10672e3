#include "Quillox/foundation/controls/ScrollView.h"

#include "Quillox/foundation/design/Theme.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace quillox {
namespace {
/// How much of what lies around a control that takes the focus is scrolled into view with it.
constexpr int revealMargin = 16;
} // namespace

ScrollView::ScrollView(QWidget* content, Qt::Orientation orientation)
    : m_orientation(orientation)
{
    Theme::shared();
    setFrameShape(NoFrame);
    setWidgetResizable(true);
    // It shows nothing of its own that the keyboard could stop at, and a screen reader would hear a nameless pane
    // there. The controls inside take the keyboard, and each is scrolled into view as it takes the focus.
    setFocusPolicy(Qt::NoFocus);
    if (orientation == Qt::Vertical) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    setWidget(content);
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) { reveal(focused); });
}

ScrollView::ScrollView(const Stack& content, Qt::Orientation orientation)
    : ScrollView(content.toWidget(), orientation)
{
}

QSize ScrollView::sizeHint() const
{
    return widget() ? widget()->sizeHint().expandedTo(widget()->minimumSize()) : QSize();
}

QSize ScrollView::minimumSizeHint() const
{
    return {0, 0};
}

bool ScrollView::hasHeightForWidth() const
{
    return m_orientation == Qt::Vertical && widget() && widget()->hasHeightForWidth();
}

int ScrollView::heightForWidth(int width) const
{
    return hasHeightForWidth() ? widget()->heightForWidth(width) : -1;
}

void ScrollView::reveal(QWidget* focused)
{
    // Qt scrolls to a control only when Tab moves the focus within the content, not when the focus comes in from
    // outside, backwards from a control after it, or from a window that opens on it. And once the layout has placed
    // it, or a control of a window that is opening would be revealed where it does not lie yet.
    if (!focused || !widget() || !widget()->isAncestorOf(focused))
        return;
    QMetaObject::invokeMethod(
        this,
        [this, control = QPointer(focused)] {
            if (control && control->hasFocus() && widget() && widget()->isAncestorOf(control))
                ensureWidgetVisible(control, revealMargin, revealMargin);
        },
        Qt::QueuedConnection);
}

bool ScrollView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        // Left alone, the scroll area would squeeze a row to its least width rather than scroll it.
        if (m_orientation == Qt::Horizontal)
            widget()->setMinimumWidth(widget()->layout() ? widget()->layout()->sizeHint().width() : 0);
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace quillox
