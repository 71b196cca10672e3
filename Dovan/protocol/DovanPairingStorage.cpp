#include "Dovan/protocol/DovanPairingStorage.h"

#include "Platform/events/Completion.h"

#include <QPointer>

namespace dovan {
namespace {

constexpr auto explicitlyForgottenKey = "dev.brenvale.dovan.companion.explicitlyForgotten.v1";

platform::SecretName trustedPeersItem()
{
    return {companionKeychainService, "trusted-peers"};
}

} // namespace

/// Readers that come while the keychain is being asked share its answer. However many peers are talking, nobody
/// waits behind a queue of other people's reads.
struct DovanPairingStorage::SharedRead {
    std::vector<platform::Completion<std::optional<QByteArray>>> readers;
};

DovanPairingStorage::DovanPairingStorage(platform::SecretStore& keychain, platform::PreferenceStore& preferences)
    : m_keychain(keychain)
    , m_preferences(preferences)
{
}

QCoro::Task<std::optional<QByteArray>> DovanPairingStorage::read()
{
    const QPointer self(this);
    while (!isExplicitlyForgotten()) {
        const int writeCount = m_writeCount;
        const platform::Completion<std::optional<QByteArray>> answer;
        if (m_runningRead) {
            m_runningRead->readers.push_back(answer);
        } else {
            m_runningRead = std::make_shared<SharedRead>(SharedRead{{answer}});
            performRead(m_runningRead);
        }
        const auto data = co_await answer;
        if (!self)
            co_return std::nullopt;
        if (writeCount == m_writeCount && !isExplicitlyForgotten())
            co_return data;
    }
    co_return QByteArray();
}

QCoro::Task<> DovanPairingStorage::performRead(std::shared_ptr<SharedRead> read)
{
    const QPointer self(this);
    const auto item = trustedPeersItem();
    const auto lookup = co_await m_keychain.read(item);
    if (self && m_runningRead == read)
        m_runningRead.reset();

    const bool isAvailable = lookup.status != platform::SecretLookup::Status::unavailable;
    for (const auto& reader : read->readers)
        reader.finish(isAvailable ? std::optional(lookup.value.toByteArray()) : std::nullopt);
}

QCoro::Task<bool> DovanPairingStorage::write(QByteArray data)
{
    const QPointer self(this);
    const int forgetCount = m_forgetCount;
    ++m_writeCount;
    m_runningRead.reset();

    auto writing = m_keychain.write(trustedPeersItem(), "Dovan's paired companions", platform::SecretBytes(data));
    const bool isWritten = co_await writing;
    if (!self || !isWritten || forgetCount != m_forgetCount)
        co_return false;
    m_preferences.remove(explicitlyForgottenKey);
    co_return true;
}

void DovanPairingStorage::forget()
{
    ++m_forgetCount;
    m_preferences.set(explicitlyForgottenKey, true);
}

bool DovanPairingStorage::isExplicitlyForgotten() const
{
    return m_preferences.boolean(explicitlyForgottenKey);
}

} // namespace dovan
