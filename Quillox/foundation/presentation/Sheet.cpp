#include "Quillox/foundation/presentation/Sheet.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/controls/Card.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/presentation/Screens.h"

#include <QApplication>
#include <QEvent>

namespace quillox {
namespace {

constexpr Color scrimColor{0x38101018, 0x6b000000};
/// A sheet that is taller than its window hangs from it, and leaves the title bar free.
constexpr int leastDistanceFromTop = 12;

/// Whether the keys go to the sheet or to one that hangs from it.
bool holdsFocus(const Sheet* sheet)
{
    for (const QWidget* window = QApplication::activeWindow(); window;) {
        if (window == sheet)
            return true;
        const QWidget* parent = window->parentWidget();
        window = parent ? parent->window() : nullptr;
    }
    return false;
}

} // namespace

Sheet* appReplacingSheet(QWidget* host, QWidget* content, SheetOptions options)
{
    Sheet* previous = Sheet::attachedTo(host);
    auto* sheet = new Sheet(host, content, std::move(options));
    // Its onDismiss may ask for a still newer sheet, which then replaces this one.
    if (previous)
        previous->dismiss();
    sheet->appearIfPossible();
    return sheet;
}

void dismissContaining(QWidget* widget)
{
    if (auto* sheet = qobject_cast<Sheet*>(widget->window()))
        sheet->dismiss();
    else
        widget->window()->close();
}

Sheet::Sheet(QWidget* host, QWidget* content, SheetOptions options)
    : QDialog(host)
    , m_content(content)
    , m_options(std::move(options))
    , m_shape(this, Color::window)
{
    setWindowTitle(content->windowTitle());
    setAttribute(Qt::WA_QuitOnClose, false);
    Layers{{content}}.aligned(Align::fill).attachTo(this)->setSizeConstraint(QLayout::SetNoConstraint);
    host->installEventFilter(this);
}

Sheet::~Sheet()
{
    delete m_scrim;
}

Sheet* Sheet::attachedTo(const QWidget* host)
{
    for (Sheet* sheet : host->window()->findChildren<Sheet*>()) {
        if (!sheet->m_isDismissed && sheet->parentWidget()->window() == host->window())
            return sheet;
    }
    return nullptr;
}

int Sheet::fittingWindowHeight() const
{
    return height() - 2 * m_shape.margin() + 2 * leastDistanceFromTop;
}

void Sheet::dismiss()
{
    if (std::exchange(m_isDismissed, true))
        return;
    // When a sheet over this one goes first, the keys are still on their way back to this one as it goes too, and
    // the window system would hand them to a window of its own choosing. The owner takes them back instead.
    const bool handsFocusBack = holdsFocus(this);
    if (Sheet* inner = attachedTo(this))
        inner->dismiss();
    const bool hasAppeared = m_scrim;
    delete m_scrim;
    QDialog::done(Rejected);
    deleteLater();
    if (QWidget* owner = parentWidget()->window(); handsFocusBack && owner->isVisible())
        owner->activateWindow();
    if (hasAppeared && m_options.onDismiss)
        m_options.onDismiss();
}

void Sheet::reject()
{
    if (m_options.allowsInteractiveDismissal)
        dismiss();
}

void Sheet::appearIfPossible()
{
    if (m_isDismissed || m_scrim || !parentWidget()->isVisible())
        return;
    QWidget* owner = parentWidget()->window();
    owner->installEventFilter(this);
    m_scrim = decorative(new Card(Surface{.fill = scrimColor}));
    m_scrim->setParent(owner);
    m_scrim->show();
    if (auto* outer = qobject_cast<Sheet*>(owner))
        outer->place();
    m_shape.prepare();
    place();
    open();
}

void Sheet::place()
{
    const QWidget* owner = parentWidget()->window();
    const QRect available = screenShowing(owner->geometry())->availableGeometry();
    // As wide as its content wants, but no wider than its window when the content can narrow.
    const int room = owner->width() - 2 * leastDistanceFromTop;
    QSize wanted = fittingSize(m_content);
    if (wanted.width() > room && m_content->minimumWidth() <= room)
        wanted = fittingSize(m_content, room);
    QRect body({}, wanted.boundedTo(available.size()));
    body.moveCenter(owner->geometry().center());
    body.moveTop(std::max(body.top(), owner->geometry().top() + leastDistanceFromTop));

    const int margin = m_shape.margin();
    const QRect frame = keptInside(body, available).adjusted(-margin, -margin, margin, margin);
    layout()->setContentsMargins(margin, margin, margin, margin);
    setFixedSize(frame.size());
    setGeometry(frame);
    m_shape.setPath(roundedPath(QRect({margin, margin}, body.size()), QuilloxDesignTokens::standard.radius.extraLarge));
    m_scrim->setGeometry(owner->rect());
}

bool Sheet::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && m_scrim)
        place();
    return QDialog::event(event);
}

bool Sheet::eventFilter(QObject* watched, QEvent* event)
{
    const bool isOwner = watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
    if (event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &Sheet::appearIfPossible, Qt::QueuedConnection);
    else if (isOwner && m_scrim && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    // A click on the dimmed window, or its activation, may let the window manager raise it over the sheet, which then
    // could not be reached any more. The sheet comes back to the front, once for activations that come together:
    // each request of its own could be answered by the window's activation again.
    else if (isOwner && m_scrim && event->type() == QEvent::WindowActivate && !std::exchange(m_isComingForward, true))
        QMetaObject::invokeMethod(this, &Sheet::comeForward, Qt::QueuedConnection);
    // Queued, because a window also hides while it is being deleted, when nothing may be called back any more.
    else if (isOwner && event->type() == QEvent::Hide && !event->spontaneous())
        QMetaObject::invokeMethod(this, &Sheet::dismiss, Qt::QueuedConnection);
    return false;
}

void Sheet::comeForward()
{
    m_isComingForward = false;
    if (m_isDismissed || !isVisible())
        return;
    raise();
    if (QApplication::activeWindow() != this)
        activateWindow();
}

void Sheet::paintEvent(QPaintEvent*)
{
    m_shape.paint();
}

} // namespace quillox
