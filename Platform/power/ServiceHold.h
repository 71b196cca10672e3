// One hold with one service on the bus, asked for again whenever that service is replaced, and again for a while when
// a service that has just appeared cannot answer yet.
#pragma once

#include "Platform/bus/BusObject.h"

#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QTimer>

#include <optional>

namespace platform {

struct HoldRequest {
    BusObject service;
    /// Arguments for its Inhibit method. The next list is tried when the service calls one invalid.
    QList<QVariantList> alternatives;
    /// The method that takes the granted cookie back. Empty for logind, whose hold is an open file descriptor.
    QString releaseMethod;
};

class ServiceHold : public QObject {
public:
    explicit ServiceHold(HoldRequest request);
    ~ServiceHold() override;

    /// Whether the service has said its last word. Needs no event loop.
    bool checkAnswer();
    bool isGranted() const;

private:
    /// From the first alternative, with a new time for retries.
    void askAnew();
    void ask(qsizetype alternative);
    void retryIfStarting();

    HoldRequest m_request;
    qsizetype m_alternative = 0;
    QElapsedTimer m_sinceAskedAnew;
    QTimer m_retry;
    int m_retries = 0;
    /// Keeps the answer, and with it logind's file descriptor.
    std::optional<QDBusPendingCall> m_call;
};

} // namespace platform
