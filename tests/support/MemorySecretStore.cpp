/*
 * Keeps secrets in a map and delivers each answer through the event loop. read() and change() do
 * their work during the call, and only the result waits, in later(). Editing the items after a
 * read therefore no longer alters its answer.
 */
#include "tests/support/MemorySecretStore.h"

#include "Platform/events/Completion.h"

using namespace platform;

namespace test {
namespace {

QString keyOf(const SecretName& item)
{
    return item.service + '/' + item.account;
}

template<typename T>
QCoro::Task<T> later(T result)
{
    const Completion<bool> turn;
    // The queued call ends the wait, so the caller cannot have the result before control returns
    // to the event loop.
    QMetaObject::invokeMethod(
        qApp, [turn] { turn.finish(true); }, Qt::QueuedConnection);
    co_await turn;
    co_return std::move(result);
}

} // namespace

QCoro::Task<SecretLookup> MemorySecretStore::read(SecretName item)
{
    ++readCount;
    if (isLocked)
        return later(SecretLookup{SecretLookup::Status::unavailable});
    if (!items.contains(keyOf(item)))
        return later(SecretLookup{SecretLookup::Status::notFound});
    return later(SecretLookup{SecretLookup::Status::found, SecretBytes(items[keyOf(item)])});
}

QCoro::Task<bool> MemorySecretStore::write(SecretName item, QString, SecretBytes value)
{
    return change([&] { items[keyOf(item)] = value.toByteArray(); });
}

QCoro::Task<bool> MemorySecretStore::remove(SecretName item)
{
    // Removing an absent item succeeds too, and is announced as a change.
    return change([&] { items.remove(keyOf(item)); });
}

QCoro::Task<bool> MemorySecretStore::change(const std::function<void()>& edit)
{
    if (isLocked || isReadOnly)
        return later(false);
    edit();
    // Queued before the answer is, so the signal goes out first.
    QMetaObject::invokeMethod(this, &SecretStore::changed, Qt::QueuedConnection);
    return later(true);
}

} // namespace test
