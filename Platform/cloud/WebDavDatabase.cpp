/*
 * Answers account questions from the keychain and passes fetch and save on to a record store that
 * exists while an account is known. Both account questions read the keychain again; fetch and save
 * do not, so a reading has to come first or they throw notAuthenticated. Once a first reading is
 * held, the keychain's change signal triggers further ones.
 */
#include "Platform/cloud/WebDavDatabase.h"

#include "Platform/events/Abandoned.h"

namespace platform {

WebDavDatabase::WebDavDatabase(QString container, SecretStore& keychain, HttpClient& http, Clock& clock)
    : m_container(std::move(container))
    , m_keychain(keychain)
    , m_http(http)
    , m_clock(clock)
{
    connect(&keychain, &SecretStore::changed, this, [this] {
        if (m_lookup)
            readAccount();
    });
}

QCoro::Task<CloudAccountStatus> WebDavDatabase::accountStatus()
{
    co_await readAccount();
    if (!m_lookup->isKnown)
        co_return CloudAccountStatus::couldNotDetermine;
    co_return m_lookup->account ? CloudAccountStatus::available : CloudAccountStatus::noAccount;
}

QCoro::Task<QString> WebDavDatabase::currentUserRecordName()
{
    co_await readAccount();
    co_return m_lookup->account ? m_lookup->account->recordName() : QString();
}

QCoro::Task<CloudRecord> WebDavDatabase::fetch(QString recordName)
{
    co_return co_await store().fetch(recordName);
}

QCoro::Task<CloudRecord> WebDavDatabase::save(CloudRecord record)
{
    co_return co_await store().save(record);
}

QCoro::Task<> WebDavDatabase::readAccount()
{
    const auto lookup = co_await whileAlive(this, loadCloudAccount(m_keychain));
    // Some keychains lock with the screen, and that is no signing out.
    if (lookup == m_lookup || (m_lookup && !lookup.isKnown))
        co_return;

    // The exchange stores the new lookup and tells whether one was held before. The first reading
    // fills in the state without announcing a change.
    const bool isFirstReading = !std::exchange(m_lookup, lookup);
    // Destroying the old store asks its requests to stop before a store for the new account takes
    // its place.
    m_store.reset();
    if (lookup.account)
        m_store.emplace(*lookup.account, m_container, m_http, m_clock);
    if (!isFirstReading)
        emit accountChanged();
}

WebDavRecordStore& WebDavDatabase::store()
{
    if (!m_store)
        throw CloudError{CloudError::Code::notAuthenticated, tr("Nobody is signed in.")};
    return *m_store;
}

} // namespace platform
