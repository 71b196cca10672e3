// Lets the keyboard drive the console's buttons. Keys that the arcade has no use for pass on untouched.
#pragma once

#include "DovanArcadeCore/engine/ArcadeInput.h"

#include <QKeyEvent>
#include <QMap>
#include <QWidget>

namespace dovan {

/// ArcadeInput::none for a key that is no button.
ArcadeInput arcadeInputForKey(int key);

/// Sees the keys of the view's window before the focused widget does. The console's buttons take the keys while the
/// focus is in the view, so that Space there never presses a toolbar button, and a control outside it, to which Tab
/// goes on, has the keys to itself. Escape pauses wherever the focus is.
class DovanArcadeMacKeyboard : public QObject {
    Q_OBJECT

public:
    explicit DovanArcadeMacKeyboard(QWidget& view);

    /// Disabling releases the keys that are held.
    void setEnabled(bool isEnabled);

signals:
    /// Every press is followed by one release from the same source, which names the physical key.
    void input(dovan::ArcadeInput buttons, bool isPressed, const QString& source);
    void pause();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handlePress(const QKeyEvent& event, bool isPlaying);
    bool handleRelease(const QKeyEvent& event);
    void releaseAllKeys();

    QWidget& m_view;
    bool m_isEnabled = false;
    QMap<QString, ArcadeInput> m_held;
};

} // namespace dovan
