// The user's login session: whether it has the console, and whether its screen is locked.
#pragma once

#include <QObject>

#include <optional>

namespace platform {

class Session : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The real session, as logind and the screen savers announce it. Nothing is polled, and the lock state is
    /// unknown until their first answers arrive.
    static Session& system();

    /// True when locked and false when unlocked. Unknown when nothing reports it, and while the session is off the
    /// console or another user's. Any program can claim "locked": it proves nothing about where keys would go.
    std::optional<bool> lockState() const { return m_lockState; }
    /// False only while the session is known to be off the console.
    bool isActive() const { return m_isActive; }

    /// Asks whoever locks the screen to do so. Only lockState() tells whether anyone did.
    virtual void requestLock() = 0;
    /// Counts as the user's presence: the display wakes, and a locker shows its password field.
    virtual void declareUserActivity() = 0;

signals:
    void lockStateChanged();
    void activeChanged(bool isActive);

protected:
    void setState(std::optional<bool> lockState, bool isActive);

private:
    std::optional<bool> m_lockState;
    bool m_isActive = true;
};

} // namespace platform
