// Remembers which nearby companions the user has approved. Every question is put to the keychain afresh.
#pragma once

#include "Dovan/protocol/CompanionLinkPayloads.h"
#include "Dovan/protocol/CompanionPeerID.h"
#include "Dovan/protocol/DovanPairingStorage.h"
#include "Platform/events/SharedInstance.h"
#include "Platform/time/Clock.h"

namespace dovan {

class CompanionPairingStore : public QObject, public platform::SharedInstance<CompanionPairingStore> {
    Q_OBJECT

public:
    struct TrustedPeerRecord {
        /// The peer's key digest.
        QByteArray peerIDData;
        QString trustToken;
        QDateTime trustedAt;
        std::optional<bool> usesStableToken;

        bool matches(const CompanionPeerID& peer) const { return peerIDData == peer.keyDigest; }
    };
    using Records = QList<TrustedPeerRecord>;

    struct SilentApproval {
        bool isStorageAvailable = false;
        /// Absent when the user must decide.
        std::optional<QString> token;
    };

    CompanionPairingStore(platform::SecretStore& keychain, platform::PreferenceStore& preferences,
                          platform::Clock& clock);

    /// Oldest first. Nothing when the keychain cannot be read or its item makes no sense.
    QCoro::Task<std::optional<Records>> loadRecords();

    /// Nothing when the keychain cannot be read or its item makes no sense.
    QCoro::Task<std::optional<QStringList>> trustedKeyIDs();
    // These two treat unreadable records as none.
    QCoro::Task<std::optional<TrustedPeerRecord>> trustedRecord(CompanionPeerID peer);
    QCoro::Task<std::optional<QString>> trustToken(QString keyID);

    /// The token with which a peer that is trusted already may pair again without the user being asked.
    QCoro::Task<SilentApproval> silentApprovalToken(CompanionPeerID peer, CompanionPairingRequestPayload request);
    /// Replaces any earlier record of the peer. On failure the stored records are as they were.
    QCoro::Task<bool> trust(CompanionPeerID peer, QString token, bool usesStableToken);
    /// Takes effect at once and for good, whether or not the keychain can be written.
    void forgetAll();

signals:
    /// Everyone has been forgotten, so a challenge that was handed out must no longer unlock.
    void invalidateUnlock();

private:
    QCoro::Task<bool> save(const Records& records);

    DovanPairingStorage m_storage;
    platform::Clock& m_clock;
};

} // namespace dovan
