// The private desktop's real screen locker, and a window that shows where stray keys would have gone.
#pragma once

#include <QProcess>
#include <QString>

namespace test {

/// Starts the screen saver service, with this as the user's login password.
void startLocker(const QString& password);
/// Returns once the locker has the keyboard.
void lockScreen();
/// Makes the screen saver service say that the screen is locked, or that it is not, whatever the truth.
void claimLocked(bool isLocked);
bool isScreenLocked();

/// Another program's ordinary window, which has the focus once this is made.
class BystanderWindow {
public:
    BystanderWindow();
    ~BystanderWindow();

    /// How many key presses it has received.
    int keyPressCount();

private:
    QProcess m_process;
    QByteArray m_events;
};

} // namespace test
