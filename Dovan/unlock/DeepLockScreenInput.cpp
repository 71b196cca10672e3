#include "Dovan/unlock/DeepLockScreenInput.h"

#include "Dovan/unlock/PasswordCharacters.h"
#include "Platform/events/Abandoned.h"

using namespace platform;

namespace dovan {
namespace {

using Failure = DeepLockScreenInput::Failure;

constexpr std::chrono::milliseconds keyEventPause{12};

} // namespace

DeepLockScreenInput::DeepLockScreenInput(const DeepUnlockServices& services)
    : m_services(services)
{
}

QCoro::Task<std::optional<Failure>> DeepLockScreenInput::typePassword(SecretBytes password, Check shouldContinue)
{
    m_typist = m_services.input.isAccessGranted() ? m_services.keyboard.beginTyping() : nullptr;
    if (!m_typist)
        co_return Failure::permissionRequired;
    const PasswordCharacters text(password);
    if (!text.isTypable())
        co_return Failure::eventUnavailable;

    for (const char32_t character : text.characters()) {
        if (const auto failure = co_await typeCharacter(character, shouldContinue))
            co_return failure;
    }
    const auto failure = co_await press(Typist::returnKey, shouldContinue);
    m_typist->release();
    co_return failure;
}

QCoro::Task<std::optional<Failure>> DeepLockScreenInput::typeCharacter(char32_t character, Check shouldContinue)
{
    if (const auto failure = co_await press(character, shouldContinue))
        co_return failure;
    co_await m_services.clock.sleep(keyEventPause, this);

    // This alone needs no permission: a key left down would repeat into whatever has the focus next.
    m_typist->release();
    co_await m_services.clock.sleep(keyEventPause, this);
    co_return std::nullopt;
}

QCoro::Task<std::optional<Failure>> DeepLockScreenInput::press(char32_t character, Check shouldContinue)
{
    const bool isWanted = co_await whileAlive(this, shouldContinue());
    // "Locked" is only a claim, and may be stale. The grab is what keeps keys away from ordinary windows.
    if (!isWanted || m_services.session.lockState() != true || !m_typist->isKeyboardGrabbed())
        co_return Failure::unsafeSession;
    co_return m_typist->press(character) ? std::nullopt : std::optional(Failure::eventUnavailable);
}

} // namespace dovan
