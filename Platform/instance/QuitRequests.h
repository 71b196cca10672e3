// Turns the ways the system asks a program to end into one signal on the event loop: SIGTERM, SIGINT and SIGHUP,
// the X session manager's "die", and the end of a desktop session whose manager keeps a list of its programs.
#pragma once

#include <QCoroTask>
#include <QSocketNotifier>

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
    QCoro::Task<> joinSession();

    QSocketNotifier m_notifier;
    /// Our entry at the session manager, once it has taken us.
    QString m_sessionClient;
    bool m_isEndingSession = false;
};

} // namespace platform
