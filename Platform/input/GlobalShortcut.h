// A key chord that reaches Dovan whichever window has the focus. X11 only.
#pragma once

#include "Platform/x11/X11Display.h"

#include <QKeyCombination>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace platform {

/// Holds the chord for as long as it lives, whatever the state of Caps Lock and Num Lock.
class GlobalShortcut {
public:
    enum class Status { held, takenByAnother, noSuchKey, unsupported };

    /// `onPressed` runs once for each press, not for its repeats.
    GlobalShortcut(QKeyCombination chord, std::function<void()> onPressed);
    ~GlobalShortcut();

    Status status() const { return m_status; }
    /// Whether this session lets a program hold a chord at all, known before one is chosen.
    static bool isSupported();

private:
    Q_DISABLE_COPY_MOVE(GlobalShortcut)

    Status grab();
    void readEvents();

    QKeyCombination m_chord;
    std::function<void()> m_onPressed;
    /// A connection of its own, so that no other request swallows its events and closing it frees the chord.
    Display* m_display;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Status m_status = Status::unsupported;
    int m_keyCode = 0;
    bool m_isDown = false;
};

} // namespace platform
