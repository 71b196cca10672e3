#include "Quillox/foundation/controls/ChoiceGroup.h"

#include <QEvent>
#include <QKeyEvent>

namespace quillox {

ChoiceGroup::ChoiceGroup(QObject* owner, const QList<QAbstractButton*>& buttons)
    : QObject(owner)
{
    for (QAbstractButton* button : buttons) {
        m_buttons.append(button);
        button->installEventFilter(this);
        connect(button, &QAbstractButton::toggled, this, &ChoiceGroup::moveStop);
    }
    moveStop();
}

bool ChoiceGroup::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent: moveStop(); break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        const bool isBack = key->key() == Qt::Key_Left || key->key() == Qt::Key_Up;
        const bool isOn = key->key() == Qt::Key_Right || key->key() == Qt::Key_Down;
        if (!isBack && !isOn)
            break;
        // Right to left, Left goes on to the button that stands on the left, as it does in a row of them.
        const bool isMirrored =
            button->layoutDirection() == Qt::RightToLeft && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right);
        step(button, (isOn != isMirrored) ? 1 : -1);
        return true;
    }
    default: break;
    }
    return false;
}

void ChoiceGroup::moveStop()
{
    const auto canStop = [](const QAbstractButton* button) {
        return button && button->isEnabled() && !button->isHidden();
    };
    QAbstractButton* stop = nullptr;
    for (const auto& button : std::as_const(m_buttons)) {
        if (canStop(button) && button->hasFocus())
            stop = button;
    }
    for (const auto& button : std::as_const(m_buttons)) {
        if (!stop && canStop(button) && button->isChecked())
            stop = button;
    }
    for (const auto& button : std::as_const(m_buttons)) {
        if (!stop && canStop(button))
            stop = button;
    }
    // The others still take the focus from the arrows, a click or a screen reader, and keep their places in the
    // order of the keys, by which a view may arrange what follows them.
    for (const auto& button : std::as_const(m_buttons)) {
        if (button)
            button->setFocusPolicy(button == stop ? Qt::TabFocus : Qt::ClickFocus);
    }
}

void ChoiceGroup::step(QAbstractButton* from, int direction)
{
    const qsizetype count = m_buttons.size();
    const qsizetype start = m_buttons.indexOf(from);
    for (qsizetype offset = 1; offset < count; ++offset) {
        QAbstractButton* next = m_buttons[(start + direction * offset + count * count) % count];
        if (next && next->isEnabled() && !next->isHidden()) {
            next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace quillox
