// The desktop's notifications. Without a notification server they are dropped.
#pragma once

#include <QObject>

namespace platform {

struct Notification {
    /// A notification replaces an earlier one with the same identifier.
    QString identifier;
    QString title;
    QString body;
    /// Whether it can be clicked, which Notifier::activated then reports.
    bool isActionable = false;
};

class Notifier : public QObject {
    Q_OBJECT

public:
    static Notifier& system();

    virtual void post(const Notification& notification) = 0;
    /// Also takes back a notification that is still on its way.
    virtual void withdraw(const QString& identifier) = 0;
    virtual void beep() = 0;
    /// Starts the notification server where the desktop starts it on demand.
    virtual void startServer() = 0;
    virtual bool isServerRunning() const = 0;

signals:
    void activated(const QString& identifier);
    /// A notification server has come or gone.
    void serverChanged();
};

} // namespace platform
