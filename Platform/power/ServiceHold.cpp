#include "Platform/power/ServiceHold.h"

#include <QCoroDBusPendingCall>
#include <QLoggingCategory>
#include <QPointer>

namespace platform {
namespace {

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(logHolds, "dovan.holds")

/// A service that has just taken its name on the bus may not have put its objects there yet: Xfce's power manager
/// answers for a moment that its object does not exist.
constexpr auto startingServiceGrace = 10s;
constexpr auto firstRetry = 100ms;
constexpr auto longestRetry = 2s;

bool mayBeStarting(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::UnknownObject:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownInterface:
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut: return true;
    default: return false;
    }
}

/// Also hands back a cookie that arrives after the hold has ended.
QCoro::Task<> release(HoldRequest request, QDBusPendingCall call)
{
    const QDBusMessage reply = co_await call;
    if (succeeded(reply) && !request.releaseMethod.isEmpty())
        request.service.send(request.releaseMethod, reply.arguments());
}

} // namespace

ServiceHold::ServiceHold(HoldRequest request, std::function<void()> onChange)
    : m_request(std::move(request))
    , m_onChange(std::move(onChange))
{
    // The former owner's cookie is forgotten, not released: the new owner may give out the same number.
    m_request.service.onOwnerChanged(this, [this](bool isPresent) {
        const auto former = std::exchange(m_call, std::nullopt);
        m_retry.stop();
        if (isPresent)
            askAnew();
        reportChange();
    });
    if (m_request.listing) {
        for (const auto& name : m_request.listing->changeSignals)
            m_request.service.onSignal(name, this, [this](const QVariantList&) { confirmListed(); });
    }
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] { ask(m_alternative); });
    askAnew();
}

ServiceHold::~ServiceHold()
{
    if (m_call)
        release(m_request, *m_call);
}

bool ServiceHold::checkAnswer()
{
    if (!m_call)
        return true;
    if (!m_call->isFinished())
        return false;
    if (m_call->error().type() != QDBusError::InvalidArgs || m_alternative + 1 == m_request.alternatives.size())
        return true;
    ask(m_alternative + 1);
    return false;
}

bool ServiceHold::hasAnswered() const
{
    if (!m_call)
        return true;
    // An invalid request is followed by the next alternative, whose answer is the one that counts.
    return m_call->isFinished()
        && (m_call->error().type() != QDBusError::InvalidArgs || m_alternative + 1 == m_request.alternatives.size());
}

bool ServiceHold::isGranted() const
{
    return m_call && m_call->isFinished() && !m_call->isError();
}

void ServiceHold::askAnew()
{
    m_sinceAskedAnew.start();
    m_retries = 0;
    ask(0);
}

void ServiceHold::retryIfStarting()
{
    if (!m_call || !m_call->isError() || !mayBeStarting(m_call->error())
        || std::chrono::milliseconds(m_sinceAskedAnew.elapsed()) > startingServiceGrace)
        return;
    const auto delay = std::min<std::chrono::milliseconds>(firstRetry * (1 << std::min(m_retries, 5)), longestRetry);
    qCInfo(logHolds).nospace() << m_request.service.service << " cannot take the hold yet ("
                               << m_call->error().message() << "); asking again in " << delay.count() << " ms";
    m_retry.start(delay);
    ++m_retries;
}

void ServiceHold::ask(qsizetype alternative)
{
    m_alternative = alternative;
    ++m_asked;
    m_call = m_request.service.startCall("Inhibit", m_request.alternatives[alternative], std::chrono::minutes(1));
    auto* watcher = new QDBusPendingCallWatcher(*m_call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (checkAnswer())
            retryIfStarting();
        reportChange();
    });
}

QCoro::Task<> ServiceHold::confirmListed()
{
    if (!isGranted())
        co_return;
    const QPointer self(this);
    const auto asked = m_asked;
    const std::optional<bool> isListed = co_await m_request.listing->listsHold(m_request.service);
    if (!self || asked != m_asked || !isGranted() || isListed.value_or(true))
        co_return;
    qCWarning(logHolds).nospace() << m_request.service.service << " no longer lists the hold; asking again";
    // The service has forgotten the cookie already; taking it back first keeps a new one of the same number safe.
    release(m_request, *std::exchange(m_call, std::nullopt));
    askAnew();
    reportChange();
}

void ServiceHold::reportChange()
{
    const std::pair now{isGranted(), hasAnswered()};
    if (std::exchange(m_reported, now) != now && m_onChange)
        m_onChange();
}

} // namespace platform
