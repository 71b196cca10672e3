// The commands that this computer has taken from its mailbox, so that none of them ever runs again.
#pragma once

#include "Platform/preferences/PreferenceStore.h"
#include "Platform/time/Clock.h"

#include <QUuid>

namespace dovan {

inline constexpr auto companionTakenCommandsKey = "companion.cloud.takenCommands.v1";

/// The mailbox's own "processedCommandID" is written by this computer but kept by the server, which can bring back an
/// older copy of the record. So the IDs of taken commands are also kept here, in the preferences, which survive a
/// restart, and a command whose ID is among them is never taken again.
///
/// Bounded to the newest `limit` IDs, none kept longer than `age`. Both bounds outlast every command that could still
/// pass the mailbox's lifetime check (at most 30 seconds, and 5 of clock allowance): one command is taken per mailbox
/// pass, and passes are seconds apart. The record belongs to one mailbox and is dropped when another takes its place.
class CompanionTakenCommands {
public:
    static constexpr qsizetype limit = 256;
    static constexpr std::chrono::hours age{24};

    CompanionTakenCommands(platform::PreferenceStore& defaults, platform::Clock& clock, QString mailboxName);

    /// Brings the stored record within its bounds, whichever mailbox it is for. Dovan calls it once it has read its
    /// preferences: a record that outgrew them, by an edit or a copy, would slow every later save of the preferences
    /// until the next command came in.
    static void trim(platform::PreferenceStore& defaults, platform::Clock& clock);

    bool contains(const QUuid& requestID) const;
    /// False when it could not be stored, in which case it is remembered until Dovan quits.
    bool remember(const QUuid& requestID);

private:
    struct Taken {
        QUuid requestID;
        QDateTime takenAt;
    };

    /// Newest last, with those past their age left out, and no more than the newest `limit`.
    static QList<Taken> takenIn(const QVariantMap& stored, const QDateTime& now);
    static bool store(platform::PreferenceStore& defaults, const QString& mailboxName, const QList<Taken>& taken);
    QList<Taken> load() const;

    platform::PreferenceStore& m_defaults;
    platform::Clock& m_clock;
    const QString m_mailboxName;
};

} // namespace dovan
