/*
 * Filters the whole application's events while enabled and turns key presses into button signals.
 * eventFilter narrows them to widgets in the view's window, then sends presses and releases
 * separate ways. m_held links the two: a press stores its buttons under its source, and only a
 * stored source is ever released. Losing the window's activation, pausing and disabling all empty
 * it.
 */
#include "Dovan/arcade/input/DovanArcadeMacKeyboard.h"

#include <QApplication>

namespace dovan {
namespace {

// Shift is left out, so the keys still play while it is held.
constexpr Qt::KeyboardModifiers shortcutModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

/// By scan code, since a key can change its meaning while it is held. Synthetic events have none.
QString sourceOf(const QKeyEvent& event)
{
    return "mac." + QString::number(event.nativeScanCode() != 0 ? event.nativeScanCode() : event.key());
}

} // namespace

ArcadeInput arcadeInputForKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_A: return ArcadeInput::left;
    case Qt::Key_Right:
    case Qt::Key_D: return ArcadeInput::right;
    case Qt::Key_Up:
    case Qt::Key_W: return ArcadeInput::up;
    case Qt::Key_Down:
    case Qt::Key_S: return ArcadeInput::down;
    case Qt::Key_Space:
    case Qt::Key_J:
    case Qt::Key_Z: return ArcadeInput::a;
    case Qt::Key_K:
    case Qt::Key_X: return ArcadeInput::b;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ArcadeInput::start;
    case Qt::Key_Backspace: return ArcadeInput::select;
    default: return ArcadeInput::none;
    }
}

DovanArcadeMacKeyboard::DovanArcadeMacKeyboard(QWidget& view)
    : m_view(view)
{
}

void DovanArcadeMacKeyboard::setEnabled(bool isEnabled)
{
    if (std::exchange(m_isEnabled, isEnabled) == isEnabled)
        return;
    if (isEnabled) {
        qApp->installEventFilter(this);
    } else {
        // Removed first, so no key can be added once the held ones are let go.
        qApp->removeEventFilter(this);
        releaseAllKeys();
    }
}

bool DovanArcadeMacKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Releases made while another window is active go there, so the keys would otherwise stay
    // held.
    if (type == QEvent::WindowDeactivate && watched == m_view.window())
        releaseAllKeys();
    // An application's filter also sees objects that are not widgets, such as the native window,
    // to which Qt sends a key first. Passing over them keeps a key from being handled there, and
    // makes the cast below valid.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;

    const auto& receiver = static_cast<const QWidget&>(*watched);
    if (receiver.window() != m_view.window())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Without regard to focus, so a key pressed in the view is released even if the focus has
    // moved on since.
    if (type == QEvent::KeyRelease)
        return handleRelease(key);
    // By the focus, not the receiver: a key that a control has no use for goes on to the control's parents.
    const QWidget* focused = QApplication::focusWidget();
    const bool isPlaying = focused == &m_view || m_view.isAncestorOf(focused);
    return handlePress(key, isPlaying);
}

bool DovanArcadeMacKeyboard::handlePress(const QKeyEvent& event, bool isPlaying)
{
    if (event.modifiers() & shortcutModifiers)
        return false;
    if (event.key() == Qt::Key_Escape) {
        if (!event.isAutoRepeat()) {
            // Before the signal, so the buttons are already up when the pause begins.
            releaseAllKeys();
            emit pause();
        }
        return true;
    }

    const ArcadeInput buttons = arcadeInputForKey(event.key());
    if (buttons == ArcadeInput::none || !isPlaying)
        return false;
    // A repeat of a held key sends nothing, yet is still consumed below.
    if (const QString source = sourceOf(event); !m_held.contains(source)) {
        m_held.insert(source, buttons);
        emit input(buttons, true, source);
    }
    return true;
}

bool DovanArcadeMacKeyboard::handleRelease(const QKeyEvent& event)
{
    const QString source = sourceOf(event);
    if (!m_held.contains(source))
        return false;
    // X11 repeats a held key as pairs of a release and a press.
    if (!event.isAutoRepeat())
        emit input(m_held.take(source), false, source);
    return true;
}

void DovanArcadeMacKeyboard::releaseAllKeys()
{
    // Emptied before the signals, so a slot that leads back here finds nothing to release twice.
    const auto held = std::exchange(m_held, {});
    for (const auto& [source, buttons] : held.asKeyValueRange())
        emit input(buttons, false, source);
}

} // namespace dovan
