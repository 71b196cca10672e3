#include "Quillox/foundation/controls/ScrollView.h"

#include "Quillox/foundation/design/Theme.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

namespace quillox {
namespace {

/// How much of what lies around a control that takes the focus is scrolled into view with it.
constexpr int revealMargin = 16;

/// Has each scroll view that holds a control that takes the focus show it. Qt's scroll area does so only when Tab
/// moves the focus within its content, not when the focus comes in from outside, backwards from a control after it,
/// or from a window that opens on it. A window that only takes the focus back, as it is activated, keeps the place
/// where its content was scrolled to.
class FocusRevealer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType()
            || static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
            return false;
        auto* focused = static_cast<QWidget*>(watched);
        for (QWidget* ancestor = focused->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            if (auto* scroll = qobject_cast<ScrollView*>(ancestor))
                scroll->reveal(focused);
        }
        return false;
    }
};

void revealFocusedControls()
{
    static QPointer<FocusRevealer> revealer;
    if (!revealer)
        qApp->installEventFilter(revealer = new FocusRevealer(qApp));
}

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
    revealFocusedControls();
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
    // Once the layout has placed it, or a control of a window that is opening would be revealed where it does not
    // lie yet.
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
