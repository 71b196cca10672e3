// Turns the ways the system asks a program to end into one signal on the event loop: SIGTERM, SIGINT and SIGHUP,
// the X session manager's "die", and the end of a desktop session whose manager keeps a list of its programs.
#pragma once

#include <QCoroTask>
#include <QSocketNotifier>

#include <memory>

namespace platform {

/// One for the life of the program: afterwards these signals are ignored, so that the exit is not cut short.
class QuitRequests : public QObject {
    Q_OBJECT

public:
    QuitRequests();
    /// Tells a session manager that is ending the session that this program is done, or else leaves its list.
    ~QuitRequests() override;

signals:
    void received();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whenever a session manager comes, since one that restarts has forgotten its programs.
    QCoro::Task<> joinSession();
    void leaveSession();

    QSocketNotifier m_notifier;
    /// Named by the session manager that started Dovan, for its first registration alone.
    QString m_startupID;
    /// Counts the registrations, so that the answer to one that a restart cut short is not taken.
    quint64 m_registrations = 0;
    /// Our entry at the session manager, once it has taken us.
    QString m_sessionClient;
    /// Holds what listens to that entry.
    std::unique_ptr<QObject> m_clientWatch;
    bool m_isEndingSession = false;
};

} // namespace platform
