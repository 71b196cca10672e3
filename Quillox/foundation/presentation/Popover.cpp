#include "Quillox/foundation/presentation/Popover.h"

#include "Platform/appearance/Compositor.h"
#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/layout/Layout.h"
#include "Quillox/foundation/presentation/PopoverPlacement.h"
#include "Quillox/foundation/presentation/Screens.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace quillox {
namespace {

using namespace std::chrono_literals;

constexpr Ease fade{110ms, QEasingCurve::OutQuad};
constexpr int grabAttempts = 20;
constexpr auto grabInterval = 50ms;
/// Long enough for the focus to arrive in another window of this program.
constexpr auto focusHandover = 50ms;

/// Where a popup could not take the keyboard or see clicks elsewhere, a window that closes when it loses the focus
/// stands in for it. Under XWayland it passes the window manager by, which would otherwise centre it or tile it, and
/// it is an ordinary window rather than a utility one, since the compositor gives the keyboard to no utility window
/// that passes it by.
Qt::WindowFlags transientWindowFlags(const QWidget* parent)
{
    if (parent || platform::canGrabInputAnywhere())
        return Qt::Popup;
    if (platform::isNativeWayland())
        return Qt::Tool | Qt::WindowStaysOnTopHint;
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint;
}

} // namespace

Popover::Popover(QWidget* content, QWidget* parent)
    : QWidget(parent, transientWindowFlags(parent))
    , m_content(content)
    , m_shape(this, Color::popover)
    // Wayland knows no window opacity, and Qt would complain of it at every step of the fade.
    , m_opacity(this, 1, [this](qreal opacity) {
        if (!platform::isNativeWayland())
            setWindowOpacity(opacity);
    })
{
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_QuitOnClose, false);
    Layers{{content}}.aligned(Align::fill).attachTo(this)->setSizeConstraint(QLayout::SetNoConstraint);
}

void Popover::presentAt(const QRect& anchor, Qt::Edge preferredEdge)
{
    m_anchor = anchor;
    m_preferredEdge = preferredEdge;
    if (isVisible())
        return place();

    const bool canFade = m_shape.prepare() > 0;
    place();
    m_opacity.jumpTo(canFade ? 0 : 1);
    setAttribute(Qt::WA_KeyboardFocusChange, false);
    // A screen reader names it after what it shows.
    if (!m_content->windowTitle().isEmpty()) {
        setWindowTitle(m_content->windowTitle());
        setAccessibleName(m_content->windowTitle());
    }
    show();
    // Once the window that it opens over has taken the keyboard back from the popup's grab, or a screen reader
    // would follow that window's activation away from the focus given here.
    QTimer::singleShot(focusHandover, this, &Popover::takeFocus);
    m_opacity.animateTo(1, fade);
    if (windowType() != Qt::Popup)
        takeKeyboard();
    else if (!parentWidget())
        keepTryingToGrab(grabAttempts);
}

void Popover::takeFocus()
{
    if (!isVisible() || focusWidget())
        return;
    focusNextChild();
    if (focusWidget())
        return;
    // With no control in it, the keyboard reads it: its texts take the focus in turn, the first one now.
    QList<QLabel*> texts = m_content->findChildren<QLabel*>();
    if (auto* text = qobject_cast<QLabel*>(m_content))
        texts.prepend(text);
    texts.removeIf([](QLabel* text) {
        const QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(text);
        return text->text().isEmpty() || !reading || reading->role() == QAccessible::NoRole;
    });
    for (QLabel* text : texts)
        text->setFocusPolicy(Qt::TabFocus);
    if (!texts.isEmpty())
        texts.first()->setFocus(Qt::PopupFocusReason);
}

void Popover::dismiss(bool animated)
{
    if (animated && m_shape.margin() > 0)
        m_opacity.animateTo(0, fade, [this] { hide(); });
    else
        hide();
}

void Popover::place()
{
    const QScreen* screen = screenShowing(m_anchor);
    const auto placement = placePopover(fittingSize(m_content), m_anchor, m_preferredEdge, screen->availableGeometry());
    const QRect& body = placement.body;
    const int margin = m_shape.margin() + PopoverPlacement::arrowLength;
    // The shadow ends with the screen, rather than falling on the next one.
    const QRect frame = body.adjusted(-margin, -margin, margin, margin) & screen->geometry();
    const QPoint inset = body.topLeft() - frame.topLeft();
    layout()->setContentsMargins(inset.x(), inset.y(), frame.right() - body.right(), frame.bottom() - body.bottom());
    setGeometry(frame);
    // Wayland's compositors float a window of fixed size, where they would tile any other.
    if (platform::isNativeWayland())
        setFixedSize(frame.size());
    // Wayland's compositor chooses where the window goes, so there an arrow would point at nothing.
    QPainterPath outline;
    if (platform::isNativeWayland())
        outline.addRoundedRect(QRectF({}, body.size()), PopoverPlacement::cornerRadius, PopoverPlacement::cornerRadius);
    else
        outline = placement.outline();
    m_shape.setPath(outline.translated(inset));
}

void Popover::keepTryingToGrab(int attemptsLeft)
{
    // A panel that reports a click as the button goes down holds the pointer until it comes up.
    if (QApplication::activePopupWidget() != this || attemptsLeft == 0 || QGuiApplication::platformName() != "xcb")
        return;
    if (!windowHandle()->setKeyboardGrabEnabled(true) || !windowHandle()->setMouseGrabEnabled(true))
        QTimer::singleShot(grabInterval, this, [this, attemptsLeft] { keepTryingToGrab(attemptsLeft - 1); });
}

void Popover::takeKeyboard()
{
    activateWindow();
    // XWayland's window manager takes back the focus that an X window takes for itself, but the compositor hands the
    // keyboard to an ordinary window that passes the window manager by, and a grab sends its keys to the popover.
    if (!platform::isNativeWayland())
        windowHandle()->setKeyboardGrabEnabled(true);
}

void Popover::dismissUnlessInUse()
{
    if (!isActiveWindow() && !QApplication::activePopupWidget())
        pressedAt(m_anchor.center());
}

bool Popover::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        place();
    } else if (event->type() == QEvent::WindowDeactivate && windowType() != Qt::Popup && platform::isNativeWayland()) {
        // Under XWayland the compositor takes the focus back at once, whatever the user does: there the popover
        // closes by its icon, Escape or an action.
        QTimer::singleShot(focusHandover, this, &Popover::dismissUnlessInUse);
    } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
        m_opacity.jumpTo(1);
        emit dismissed();
    }
    return result;
}

void Popover::paintEvent(QPaintEvent*)
{
    m_shape.paint();
}

void Popover::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        dismiss();
    else
        QWidget::keyPressEvent(event);
}

void Popover::mousePressEvent(QMouseEvent* event)
{
    pressedAt(event->globalPosition().toPoint());
}

void Popover::pressedAt(const QPoint& screenPosition)
{
    if (!isVisible() || m_shape.path().contains(mapFromGlobal(screenPosition)))
        return;
    emit clickedOutside(screenPosition);
    dismiss();
    // The click was outside the popover that this one belongs to as well, perhaps.
    if (auto* outer = qobject_cast<Popover*>(parentWidget() ? parentWidget()->window() : nullptr))
        outer->pressedAt(screenPosition);
}

AnchoredPopover::AnchoredPopover(QWidget* anchor, QWidget* content, Qt::Edge edge)
    : Popover(content, anchor)
    , m_edge(edge)
{
    // It stands over its window as a dialog would.
    setAccessibility(this, {.role = QAccessible::Dialog});
    anchor->installEventFilter(this);
    connect(this, &Popover::clickedOutside, this, &AnchoredPopover::passClickOn);
    connect(this, &Popover::dismissed, anchor, [anchor] {
        // It did not hear the pointer leave while the popover had it.
        if (!frameOnScreen(*anchor).contains(QCursor::pos())) {
            anchor->setAttribute(Qt::WA_UnderMouse, false);
            anchor->update();
        }
    });
}

void AnchoredPopover::setPresented(bool isPresented)
{
    if (isPresented && parentWidget()->isVisible())
        presentAt(frameOnScreen(*parentWidget()), m_edge);
    else
        dismiss();
}

bool AnchoredPopover::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide)
        dismiss();
    else if (isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        present();
    return Popover::eventFilter(watched, event);
}

void AnchoredPopover::passClickOn(const QPoint& screenPosition)
{
    // A popup swallows the click that closes it, but a button beside it should not need a second one. The anchor is
    // left out, since it would only open the popover again.
    QWidget* owner = parentWidget()->window();
    const bool isInShadow = geometry().contains(screenPosition);
    QWidget* target =
        isInShadow ? owner->childAt(owner->mapFromGlobal(screenPosition)) : QApplication::widgetAt(screenPosition);
    if (!target || target->window() != owner || QGuiApplication::mouseButtons() != Qt::LeftButton)
        return;
    while (target && !qobject_cast<QAbstractButton*>(target))
        target = target->isWindow() ? nullptr : target->parentWidget();
    if (auto* button = qobject_cast<QAbstractButton*>(target); button && button != parentWidget())
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

} // namespace quillox
