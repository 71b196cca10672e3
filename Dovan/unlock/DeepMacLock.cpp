#include "Dovan/unlock/DeepMacLock.h"

#include "Platform/events/Completion.h"

namespace dovan::DeepMacLock {
namespace {
constexpr std::chrono::seconds confirmationLimit{2};
}

QCoro::Task<std::optional<Failure>> lockScreen(platform::Session& session, platform::Clock& clock)
{
    if (session.lockState() == true)
        co_return std::nullopt;
    if (!session.lockState())
        co_return Failure::unsafeSession;

    // A request to lock is only a broadcast: on a desktop without a locker it succeeds and does nothing.
    const platform::Completion<std::optional<Failure>> outcome;
    const QObject observer;
    QObject::connect(&session, &platform::Session::lockStateChanged, &observer, [&session, outcome] {
        if (session.lockState() == true)
            outcome.finish(std::nullopt);
    });
    const auto limit = clock.after(confirmationLimit, [outcome] { outcome.finish(Failure::unavailable); });
    session.requestLock();
    co_return co_await outcome;
}

} // namespace dovan::DeepMacLock
