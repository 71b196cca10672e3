#include "Dovan/protocol/CompanionPairingStore.h"

#include "Dovan/protocol/DeepUnlockProof.h"
#include "Dovan/protocol/coding/JsonObjects.h"

#include <QJsonDocument>
#include <QLoggingCategory>

namespace dovan {

using Record = CompanionPairingStore::TrustedPeerRecord;

void codeFields(auto& coder, Record& record)
{
    coder.field("peerIDData", record.peerIDData);
    coder.field("trustToken", record.trustToken);
    coder.field("trustedAt", record.trustedAt);
    coder.field("usesStableToken", record.usesStableToken);
}

namespace {

Q_LOGGING_CATEGORY(logPairing, "dovan.companion.pairing")

Record* find(std::optional<CompanionPairingStore::Records>& records, const CompanionPeerID& peer)
{
    if (!records)
        return nullptr;
    const auto found = std::ranges::find(*records, peer.keyDigest, &Record::peerIDData);
    return found == records->end() ? nullptr : &*found;
}

} // namespace

CompanionPairingStore::CompanionPairingStore(platform::SecretStore& keychain, platform::PreferenceStore& preferences,
                                             platform::Clock& clock)
    : m_storage(keychain, preferences)
    , m_clock(clock)
{
}

// Records come only while the store lives, and no other write can slip in before the caller's next suspension.
// That is what makes loading, changing and saving one step.
QCoro::Task<std::optional<CompanionPairingStore::Records>> CompanionPairingStore::loadRecords()
{
    const auto data = co_await m_storage.read();
    if (!data)
        co_return std::nullopt;

    Records records;
    const auto document = QJsonDocument::fromJson(*data);
    if (data->isEmpty() || (document.isArray() && json::read(document.array(), records)))
        co_return records;
    co_return std::nullopt;
}

QCoro::Task<std::optional<Record>> CompanionPairingStore::trustedRecord(CompanionPeerID peer)
{
    auto records = co_await loadRecords();
    const Record* record = find(records, peer);
    co_return record ? std::optional(*record) : std::nullopt;
}

QCoro::Task<std::optional<QStringList>> CompanionPairingStore::trustedKeyIDs()
{
    const auto records = co_await loadRecords();
    if (!records)
        co_return std::nullopt;
    QStringList keyIDs;
    for (const Record& record : *records)
        keyIDs << DeepUnlockProof::keyIDForTrustToken(record.trustToken);
    co_return keyIDs;
}

QCoro::Task<std::optional<QString>> CompanionPairingStore::trustToken(QString keyID)
{
    const auto records = co_await loadRecords();
    for (const Record& record : records.value_or(Records())) {
        if (DeepUnlockProof::keyIDForTrustToken(record.trustToken) == keyID)
            co_return record.trustToken;
    }
    co_return std::nullopt;
}

QCoro::Task<CompanionPairingStore::SilentApproval>
CompanionPairingStore::silentApprovalToken(CompanionPeerID peer, CompanionPairingRequestPayload request)
{
    auto records = co_await loadRecords();
    SilentApproval approval{records.has_value()};
    Record* record = find(records, peer);
    if (!record || request.hasExistingPairing == false)
        co_return approval;

    const bool isStable = record->usesStableToken == true;
    const bool isSameToken = record->trustToken == request.trustToken;
    if (isSameToken && !isStable && request.hasExistingPairing) {
        record->usesStableToken = true;
        approval.isStorageAvailable = co_await save(*records);
    }
    // A companion without a stable token makes up a new one each time, and is told the one on record. That gives
    // nothing away: the record was found by the key that the peer has just proved to hold.
    if (approval.isStorageAvailable && (isSameToken || !isStable))
        approval.token = record->trustToken;
    co_return approval;
}

QCoro::Task<bool> CompanionPairingStore::trust(CompanionPeerID peer, QString token, bool usesStableToken)
{
    const int forgetCount = m_storage.forgetCount();
    auto records = co_await loadRecords();

    bool isStored = false;
    if (records && forgetCount == m_storage.forgetCount()) {
        records->removeIf([&](const Record& record) { return record.matches(peer); });
        records->append({peer.keyDigest, token, m_clock.now(), usesStableToken});
        isStored = co_await save(*records);
    }

    if (isStored)
        qCInfo(logPairing).noquote() << "Stored trusted peer:" << peer.displayName;
    else
        qCWarning(logPairing, "Failed to trust peer %s: the keychain could not be %s", qUtf8Printable(peer.displayName),
                  records ? "written" : "read");
    co_return isStored;
}

void CompanionPairingStore::forgetAll()
{
    m_storage.forget();
    save({});
    emit invalidateUnlock();
    qCInfo(logPairing) << "Cleared all trusted companion peers";
}

QCoro::Task<bool> CompanionPairingStore::save(const Records& records)
{
    // Records always have a JSON form: they hold no fractions, and their dates were read or come from the clock.
    return m_storage.write(QJsonDocument(json::write(records).value().toArray()).toJson(QJsonDocument::Compact));
}

} // namespace dovan
