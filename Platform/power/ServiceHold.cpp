#include "Platform/power/ServiceHold.h"

#include <QCoroDBusPendingCall>

namespace platform {
namespace {

/// Also hands back a cookie that arrives after the hold has ended.
QCoro::Task<> release(HoldRequest request, QDBusPendingCall call)
{
    const QDBusMessage reply = co_await call;
    if (succeeded(reply) && !request.releaseMethod.isEmpty())
        request.service.send(request.releaseMethod, reply.arguments());
}

} // namespace

ServiceHold::ServiceHold(HoldRequest request)
    : m_request(std::move(request))
{
    // The former owner's cookie is forgotten, not released: the new owner may give out the same number.
    m_request.service.onOwnerChanged(this, [this](bool isPresent) {
        const auto former = std::exchange(m_call, std::nullopt);
        if (isPresent)
            ask(0);
    });
    ask(0);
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

bool ServiceHold::isGranted() const
{
    return m_call && m_call->isFinished() && !m_call->isError();
}

void ServiceHold::ask(qsizetype alternative)
{
    m_alternative = alternative;
    m_call = m_request.service.startCall("Inhibit", m_request.alternatives[alternative], std::chrono::minutes(1));
    auto* watcher = new QDBusPendingCallWatcher(*m_call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        checkAnswer();
    });
}

} // namespace platform
