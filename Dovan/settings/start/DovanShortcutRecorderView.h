// A field that shows one key chord, and records another when it is clicked.
#pragma once

#include "Quillox/foundation/controls/Button.h"
#include "Quillox/foundation/controls/CardButton.h"
#include "Quillox/foundation/controls/Text.h"

#include <optional>

namespace dovan {

/// While it records, Escape cancels and Backspace clears.
class DovanShortcutRecorderView : public quillox::CardButton {
    Q_OBJECT

public:
    /// The label says what the shortcut does, for a screen reader.
    explicit DovanShortcutRecorderView(QString label);

    /// Sends no signal.
    void setChord(std::optional<QKeyCombination> chord);

signals:
    /// The user recorded a chord that will do, or cleared the field.
    void chosen(std::optional<QKeyCombination> chord);
    /// Why the last chord was not taken; empty when that no longer matters.
    void refusalChanged(const QString& reason);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State {
        idle,
        recording,
        /// The chord's keys are still down, and their repeats must not set the new shortcut off.
        awaitingRelease,
    };

    void setState(State state);
    void record(QKeyCombination chord);
    void choose(std::optional<QKeyCombination> chord);
    void showState();

    QString m_label;
    std::optional<QKeyCombination> m_chord;
    State m_state = State::idle;
    quillox::Text* m_text;
    quillox::Button* m_clearButton;
};

} // namespace dovan
