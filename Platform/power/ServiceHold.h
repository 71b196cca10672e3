// One hold with one service on the bus, asked for again whenever that service is replaced or stops listing it, and
// again for a while when a service that has just appeared cannot answer yet.
#pragma once

#include "Platform/bus/BusObject.h"

#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <optional>

namespace platform {

/// How a service tells which holds it keeps.
struct HoldListing {
    /// Signals of the service's object after which its list may have changed.
    QStringList changeSignals;
    /// Whether the service lists the hold now; nothing where it cannot say.
    std::function<QCoro::Task<std::optional<bool>>(BusObject service)> listsHold;
};

struct HoldRequest {
    BusObject service;
    /// Arguments for its Inhibit method. The next list is tried when the service calls one invalid.
    QList<QVariantList> alternatives;
    /// The method that takes the granted cookie back. Empty for logind, whose hold is an open file descriptor.
    QString releaseMethod;
    /// Empty where the service lists nothing, and a hold can only be lost with the service itself.
    std::optional<HoldListing> listing;
};

class ServiceHold : public QObject {
public:
    /// `onGrantChanged` is told whenever the hold comes to be granted or stops being so, once it has been asked.
    ServiceHold(HoldRequest request, std::function<void()> onGrantChanged);
    ~ServiceHold() override;

    /// Whether the service has said its last word. Needs no event loop.
    bool checkAnswer();
    bool isGranted() const;

private:
    /// From the first alternative, with a new time for retries.
    void askAnew();
    void ask(qsizetype alternative);
    void retryIfStarting();
    /// Asks anew when the service no longer lists the hold that it granted, as some drop the holds of a program
    /// that they wrongly take to have left.
    QCoro::Task<> confirmListed();
    void reportGrant();

    HoldRequest m_request;
    qsizetype m_alternative = 0;
    QElapsedTimer m_sinceAskedAnew;
    QTimer m_retry;
    int m_retries = 0;
    /// Counts the requests, so that an answer about an earlier one is not taken for the current one.
    quint64 m_asked = 0;
    std::function<void()> m_onGrantChanged;
    bool m_wasGranted = false;
    /// Keeps the answer, and with it logind's file descriptor.
    std::optional<QDBusPendingCall> m_call;
};

} // namespace platform
