// The checks that a command left in this computer's mailbox must pass before it may run.
#pragma once

#include "Dovan/protocol/CompanionCommand.h"

#include <QDateTime>
#include <QJsonObject>

namespace dovan {

/// A command that has been taken from the mailbox and waits to run.
struct CompanionCloudClaimedCommand {
    QUuid requestID;
    /// Its parameters, as the companion sent them.
    CompanionCommandRequestPayload request;

    CompanionCommand command() const { return request.command; }
};

struct MailboxCommandCheck {
    enum class Verdict {
        /// Nothing new, or nothing that can be told apart from the last command: left as it is.
        ignore,
        /// Taken without an answer, since there is no readable request to answer.
        discard,
        /// Taken, and answered with `rejection`.
        reject,
        accept,
    };

    Verdict verdict = Verdict::ignore;
    /// As read, so that "taken" marks exactly this text.
    QString commandID;
    QUuid requestID;
    /// Present for `reject` and `accept`.
    CompanionCommandRequestPayload request;
    QString rejection;
    /// A discard of an envelope of another type is tried twice, since another device's message may sit there.
    bool retriesDiscard = false;
};

/// Companions may run up to this much ahead of this computer's clock.
inline constexpr std::chrono::seconds companionClockAllowance{5};

/// Reads the mailbox's fields as a companion left them. `now` is this computer's time.
MailboxCommandCheck checkMailboxCommand(const QJsonObject& fields, const QString& deviceID, const QDateTime& now);

} // namespace dovan
