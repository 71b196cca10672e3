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
    /// `onChange` is told whenever either of the answers below changes: the service answers, comes or goes.
    ServiceHold(HoldRequest request, std::function<void()> onChange);
    ~ServiceHold() override;

    /// Whether the service has said its last word on the latest request, or is not there to be asked.
    bool hasAnswered() const;
    bool isGranted() const;

private:
    /// Asks with the next alternative when the service called this one invalid. False until the answer counts.
    bool checkAnswer();
    /// From the first alternative, with a new time for retries.
    void askAnew();
    void ask(qsizetype alternative);
    void retryIfStarting();
    /// Asks anew when the service no longer lists the hold that it granted, as some drop the holds of a program
    /// that they wrongly take to have left.
    QCoro::Task<> confirmListed();
    void reportChange();

    HoldRequest m_request;
    qsizetype m_alternative = 0;
    QElapsedTimer m_sinceAskedAnew;
    QTimer m_retry;
    int m_retries = 0;
    /// Counts the requests, so that an answer about an earlier one is not taken for the current one.
    quint64 m_asked = 0;
    std::function<void()> m_onChange;
    std::pair<bool, bool> m_reported{false, false};
    /// Keeps the answer, and with it logind's file descriptor.
    std::optional<QDBusPendingCall> m_call;
};

} // namespace platform
