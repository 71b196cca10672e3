#include "Dovan/unlock/DeepUnlockRun.h"

#include "Platform/events/Abandoned.h"

using namespace std::chrono_literals;
using platform::whileAlive;

namespace dovan {
namespace {

constexpr auto displayWakeTime = 750ms;
constexpr auto confirmationInterval = 200ms;
constexpr int confirmationSamples = 25;

} // namespace

DeepUnlockRun::DeepUnlockRun(const DeepUnlockServices& services, DeepUnlockCredentialStore& credentials,
                             DeepLockScreenInput::Check isStillAuthorized)
    : m_services(services)
    , m_credentials(credentials)
    , m_isStillAuthorized(std::move(isStillAuthorized))
    , m_input(services)
{
}

QCoro::Task<DeepUnlockOutcome> DeepUnlockRun::perform()
{
    if (const bool isSafe = co_await mayGoOn(); !isSafe)
        co_return DeepUnlockOutcome::unconfirmed;
    m_services.session.declareUserActivity();
    co_await m_services.clock.sleep(displayWakeTime, this);
    if (const bool isSafe = co_await mayGoOn(); !isSafe)
        co_return DeepUnlockOutcome::unconfirmed;

    auto password = co_await whileAlive(this, m_credentials.readPassword());
    if (!password)
        co_return DeepUnlockOutcome::passwordUnavailable;
    auto typing = m_input.typePassword(std::move(*password), m_isStillAuthorized);
    const auto failure = co_await typing;
    if (failure == DeepLockScreenInput::Failure::permissionRequired)
        co_return DeepUnlockOutcome::permissionRequired;
    if (failure)
        co_return DeepUnlockOutcome::unconfirmed;
    co_return co_await awaitUnlockConfirmation();
}

QCoro::Task<bool> DeepUnlockRun::mayGoOn()
{
    const bool isAuthorized = co_await whileAlive(this, m_isStillAuthorized());
    co_return isAuthorized&& m_services.session.lockState() == true;
}

QCoro::Task<DeepUnlockOutcome> DeepUnlockRun::awaitUnlockConfirmation()
{
    for (int sample = 0; sample < confirmationSamples; ++sample) {
        co_await m_services.clock.sleep(confirmationInterval, this);
        if (m_services.session.lockState() == false)
            co_return DeepUnlockOutcome::confirmed;
    }
    co_return DeepUnlockOutcome::unconfirmed;
}

} // namespace dovan
