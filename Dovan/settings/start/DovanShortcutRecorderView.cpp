#include "Dovan/settings/start/DovanShortcutRecorderView.h"

#include "Dovan/settings/start/ShortcutRules.h"
#include "Quillox/foundation/Views.h"

#include <QApplication>
#include <QKeyEvent>

using namespace quillox;

namespace dovan {
namespace {

constexpr auto tokens = QuilloxDesignTokens::standard;
constexpr int leastWidth = 190;
constexpr Surface idleSurface{Color::field, Color::quaternary, controlRadius};
constexpr Surface recordingSurface{Color::accent.opacity(0.12), Color::accent, controlRadius, tokens.border.emphasized};

} // namespace

DovanShortcutRecorderView::DovanShortcutRecorderView(QString label)
    : CardButton(label)
    , m_label(std::move(label))
    , m_text(new Text({}, TextStyle::body, Color::primary, {.lineLimit = 1}))
    , m_clearButton(new Button(tr("Clear Shortcut"),
                               {.style = ButtonStyle::plain,
                                .icon = "xmark.circle.fill",
                                .showsIconOnly = true,
                                .size = ControlSize::small,
                                .tint = Color::tertiary},
                               [this] { choose(std::nullopt); }))
{
    setObjectName("DovanShortcutRecorder");
    // The field keeps its height when there is nothing to clear.
    QSizePolicy policy = m_clearButton->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_clearButton->setSizePolicy(policy);
    const int inset = tokens.spacing.extraTight - tokens.border.thin;
    Row{tokens.spacing.small, {decorative(m_text), Stretch{}, m_clearButton}}
        .padding({tokens.spacing.medium, inset, inset, inset})
        .attachTo(this);
    setMinimumWidth(leastWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    connect(this, &CardButton::clicked, this,
            [this] { setState(m_state == State::idle ? State::recording : State::idle); });
    showState();
}

void DovanShortcutRecorderView::setChord(std::optional<QKeyCombination> chord)
{
    m_chord = chord;
    showState();
}

bool DovanShortcutRecorderView::event(QEvent* event)
{
    if (m_state == State::idle)
        return CardButton::event(event);

    switch (event->type()) {
    case QEvent::ShortcutOverride: event->accept(); return true;
    case QEvent::KeyPress:
        if (const auto* key = static_cast<QKeyEvent*>(event); m_state == State::recording && !key->isAutoRepeat())
            record(key->keyCombination());
        return true;
    case QEvent::KeyRelease:
        if (const auto* key = static_cast<QKeyEvent*>(event); m_state == State::awaitingRelease && !key->isAutoRepeat())
            setState(State::idle);
        return true;
    case QEvent::FocusOut:
    case QEvent::Hide: setState(State::idle); break;
    default: break;
    }
    return CardButton::event(event);
}

bool DovanShortcutRecorderView::eventFilter(QObject*, QEvent* event)
{
    // A click on another control takes no focus, yet it must give the keyboard back.
    if (event->type() == QEvent::MouseButtonPress
        && !rect().contains(mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())))
        setState(State::idle);
    return false;
}

void DovanShortcutRecorderView::setState(State state)
{
    m_state = state;
    if (state == State::recording) {
        setFocus();
        // Or a chord that is somebody's shortcut, Dovan's included, would go off instead of arriving here.
        grabKeyboard();
        qApp->installEventFilter(this);
    } else if (state == State::idle) {
        releaseKeyboard();
        qApp->removeEventFilter(this);
    }
    emit refusalChanged({});
    showState();
}

void DovanShortcutRecorderView::record(QKeyCombination chord)
{
    if (isModifierKey(chord.key()))
        return;
    if (chord == Qt::Key_Escape) {
        setState(State::idle);
    } else if (chord == Qt::Key_Tab || chord == (Qt::ShiftModifier | Qt::Key_Backtab)) {
        setState(State::idle);
        focusNextPrevChild(chord == Qt::Key_Tab);
    } else if (chord == Qt::Key_Backspace || chord == Qt::Key_Delete) {
        choose(std::nullopt);
    } else if (const auto refusal = chord == m_chord ? std::nullopt : shortcutRefusal(chord)) {
        emit refusalChanged(*refusal);
    } else {
        choose(chord);
    }
}

void DovanShortcutRecorderView::choose(std::optional<QKeyCombination> chord)
{
    m_chord = chord;
    setState(chord ? State::awaitingRelease : State::idle);
    emit chosen(chord);
}

void DovanShortcutRecorderView::showState()
{
    const bool isRecording = m_state == State::recording;
    const QString stored = m_chord ? shortcutTitle(*m_chord) : tr("Record Shortcut");
    m_text->setText(isRecording ? tr("Type Shortcut") : stored);
    m_text->setColor(isRecording ? Color::accent : m_chord ? Color::primary : Color::secondary);
    m_clearButton->setVisible(m_chord && !isRecording);
    setSurface(isRecording ? recordingSurface : idleSurface);
    setAccessibility(this, {.label = m_label + ", " + m_text->text()});
}

} // namespace dovan
