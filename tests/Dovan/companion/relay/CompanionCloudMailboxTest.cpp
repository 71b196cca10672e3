#include "Dovan/companion/relay/CompanionCloudMailbox.h"

#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/protocol/CompanionEnvelope.h"

#include <gtest/gtest.h>

using namespace dovan;
using Verdict = MailboxCommandCheck::Verdict;

namespace {

const QString deviceID = "0f8fad5b-d9cb-469f-a165-70867728950e";
const QDateTime now({2026, 12, 29}, {3, 0}, Qt::UTC);

QJsonValue jsonOf(const auto& value)
{
    return *json::write(value);
}

CompanionCommandRequestPayload request(CompanionCommand command = CompanionCommand::enableDovan)
{
    return {command, QUuid::createUuid(), {}, {}, {}, {}};
}

/// A mailbox as a companion leaves it, with a command made `ahead` seconds in this computer's future.
QJsonObject mailbox(const CompanionCommandRequestPayload& command, int ahead = 0, int lifetime = 30)
{
    auto fields = mailboxRecord::commandFields(command, deviceID, now.addSecs(ahead));
    fields[mailboxRecord::commandExpiresAt] = jsonOf(now.addSecs(ahead + lifetime));
    return fields;
}

struct Case {
    const char* name;
    std::function<QJsonObject()> fields;
    Verdict verdict;
    QString rejection = {};
};

void PrintTo(const Case& check, std::ostream* stream)
{
    *stream << check.name;
}

class MailboxCheck : public testing::TestWithParam<Case> {};

TEST_P(MailboxCheck, GivesTheVerdictAndTheText)
{
    const auto check = checkMailboxCommand(GetParam().fields(), deviceID, now);
    EXPECT_EQ(check.verdict, GetParam().verdict);
    EXPECT_EQ(check.rejection, GetParam().rejection);
}

const auto expired = "Cloud command expired before the Mac received it";

INSTANTIATE_TEST_SUITE_P(
    Commands, MailboxCheck,
    testing::Values(
        Case{"Current", [] { return mailbox(request()); }, Verdict::accept},
        Case{"LowerCaseID",
             [] {
                 const auto command = request();
                 auto fields = mailbox(command);
                 fields[mailboxRecord::commandID] = command.requestId.toString(QUuid::WithoutBraces).toLower();
                 return fields;
             },
             Verdict::accept},
        Case{"FourSecondsAheadLivingTwenty", [] { return mailbox(request(), 4, 20); }, Verdict::accept},
        Case{"SixSecondsAhead", [] { return mailbox(request(), 6, 20); }, Verdict::reject, expired},
        Case{"LivingThirtyOneSeconds", [] { return mailbox(request(), 0, 31); }, Verdict::reject, expired},
        Case{"EndingNow", [] { return mailbox(request(), -30, 30); }, Verdict::reject, expired},
        Case{"WithoutDates",
             [] {
                 auto fields = mailbox(request());
                 fields.remove(mailboxRecord::commandCreatedAt);
                 return fields;
             },
             Verdict::reject, expired},
        Case{"UpperCaseTarget",
             [] {
                 auto fields = mailbox(request());
                 fields[mailboxRecord::targetDeviceID] = deviceID.toUpper();
                 return fields;
             },
             Verdict::reject, "Command target does not match this Mac"},
        Case{"AnotherID",
             [] {
                 auto fields = mailbox(request());
                 fields[mailboxRecord::commandID] = jsonOf(QUuid::createUuid());
                 return fields;
             },
             Verdict::reject, "Mailbox command ID does not match the command envelope"},
        Case{"AnotherVersion",
             [] {
                 auto fields = mailbox(request());
                 auto envelope = QJsonDocument::fromJson(
                                     QByteArray::fromBase64(fields[mailboxRecord::commandEnvelope].toString().toUtf8()))
                                     .object();
                 envelope["version"] = 2;
                 fields[mailboxRecord::commandEnvelope] = jsonOf(QJsonDocument(envelope).toJson());
                 return fields;
             },
             Verdict::reject, "Companion protocol version mismatch"},
        Case{"Toggle", [] { return mailbox(request(CompanionCommand::toggleDovan)); }, Verdict::reject,
             "Toggle is unavailable over iCloud; use enable or disable"},
        Case{"ToggleWithADuration",
             [] {
                 auto command = request(CompanionCommand::toggleDovan);
                 command.durationSelection = CompanionDurationSelection{3, {}};
                 return mailbox(command);
             },
             Verdict::reject, "Cloud command parameters are invalid"},
        Case{"TakenInAnotherCase",
             [] {
                 auto fields = mailbox(request());
                 fields[mailboxRecord::processedCommandID] = fields[mailboxRecord::commandID].toString().toLower();
                 return fields;
             },
             Verdict::ignore},
        Case{"WithoutCommand",
             [] {
                 return QJsonObject{{mailboxRecord::targetDeviceID, deviceID}};
             },
             Verdict::ignore},
        Case{"IDThatIsNoUUID",
             [] {
                 auto fields = mailbox(request());
                 fields[mailboxRecord::commandID] = "seven";
                 return fields;
             },
             Verdict::ignore},
        Case{"ResultInsteadOfCommand",
             [] {
                 const auto command = request();
                 auto fields = mailbox(command);
                 fields[mailboxRecord::commandEnvelope] = jsonOf(*encodeCompanionMessage(
                     CompanionCommandResultPayload{command.requestId, command.command, true, "Dovan enabled"}, now));
                 return fields;
             },
             Verdict::discard},
        Case{"EnvelopeThatIsNoJSON",
             [] {
                 auto fields = mailbox(request());
                 fields[mailboxRecord::commandEnvelope] = jsonOf(QByteArray("{not json"));
                 return fields;
             },
             Verdict::discard},
        Case{"WithoutEnvelope",
             [] {
                 auto fields = mailbox(request());
                 fields.remove(mailboxRecord::commandEnvelope);
                 return fields;
             },
             Verdict::discard}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MailboxCheck, RetriesOnlyTheDiscardOfAnotherMessageType)
{
    const auto command = request();
    auto fields = mailbox(command);
    fields[mailboxRecord::commandEnvelope] = jsonOf(*encodeCompanionMessage(
        CompanionCommandResultPayload{command.requestId, command.command, true, "Dovan enabled"}, now));
    EXPECT_TRUE(checkMailboxCommand(fields, deviceID, now).retriesDiscard);
    fields.remove(mailboxRecord::commandEnvelope);
    EXPECT_FALSE(checkMailboxCommand(fields, deviceID, now).retriesDiscard);
}

} // namespace
