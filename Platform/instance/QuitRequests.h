// Turns SIGTERM, SIGINT and SIGHUP into a signal on the event loop.
#pragma once

#include <QSocketNotifier>

namespace platform {

/// One for the life of the program: afterwards these signals are ignored, so that the exit is not cut short.
class QuitRequests : public QObject {
    Q_OBJECT

public:
    QuitRequests();
    ~QuitRequests() override;

signals:
    void received();

private:
    QSocketNotifier m_notifier;
};

} // namespace platform
