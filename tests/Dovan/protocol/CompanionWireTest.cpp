#include "Dovan/protocol/CompanionCommand.h"
#include "Dovan/protocol/CompanionDeviceID.h"
#include "Dovan/protocol/CompanionEnvelope.h"
#include "Dovan/protocol/CompanionLinkPayloads.h"
#include "Dovan/protocol/CompanionStatusSnapshot.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace dovan {
namespace {

const QDateTime sentAt({2025, 3, 1}, {9, 15, 30, 900}, Qt::OffsetFromUTC, 3600);

/// JSON written with single quotes. Later members replace earlier ones.
QJsonObject object(QByteArray members, QByteArray changes = {})
{
    if (!changes.isEmpty())
        members += ',' + changes;
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson('{' + members.replace('\'', '"') + '}', &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << members.constData();
    return document.object();
}

TEST(CompanionWire, MessagesAreWrittenInTheFormThatCompanionsExpect)
{
    const QUuid id("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    EXPECT_EQ(encodeCompanionMessage(CompanionCommandResultPayload{id, CompanionCommand::lockMac, true, "Hi"}, sentAt),
              R"({"payload":{"command":"lockMac","message":"Hi","requestId":"3F2504E0-4F89-41D3-9A0C-0305E82C3301",)"
              R"("success":true},"sentAt":"2025-03-01T08:15:30Z","type":"commandResult","version":1})");
    EXPECT_EQ(json::write(CompanionPairingResponsePayload{id, true}),
              object("'requestID':'3F2504E0-4F89-41D3-9A0C-0305E82C3301','approved':true"));

    CompanionStatusSnapshotPayload snapshot{.lastUpdated = sentAt};
    EXPECT_TRUE(encodeCompanionMessage(snapshot, sentAt));
    snapshot.batteryLevel = qQNaN();
    EXPECT_FALSE(encodeCompanionMessage(snapshot, sentAt));
}

TEST(CompanionWire, EnvelopesAreReadStrictly)
{
    const QByteArray header = "'type':'statusRequest','version':1,'sentAt':'2025-03-01T08:15:30Z'";
    const auto decodes = [](const QJsonObject& json) {
        return CompanionRawEnvelope::decode(QJsonDocument(json).toJson()).has_value();
    };
    for (const char* change : {"'payload':null", "'payload':[1]", "'payload':{},'version':2.0,'extra':1"})
        EXPECT_TRUE(decodes(object(header, change))) << change;
    EXPECT_FALSE(decodes(object(header)));
    for (const char* change :
         {"'type':'hello'", "'type':null", "'version':1.5", "'version':'1'", "'version':true", "'sentAt':0",
          "'sentAt':'2025-03-01T08:15:30.5Z'", "'sentAt':'2025-03-01T08:15:30'", "'sentAt':'2025-03-01T08:15:30+01:00'",
          "'sentAt':'2025-03-01'", "'sentAt':'2025-02-30T08:15:30Z'"})
        EXPECT_FALSE(decodes(object(header + ",'payload':{}", change))) << change;
    for (const char* data : {"", "[]", "{", "\xff"})
        EXPECT_FALSE(CompanionRawEnvelope::decode(data));
}

TEST(CompanionWire, CommandsAreDroppedRefusedOrValid)
{
    enum Verdict { dropped, refused, valid };
    const QByteArray proof = "'unlockProof':{'deviceID':'d','keyID':'k','challenge':"
                             "'7C9E6679-7425-40DE-944B-E07FC1F90AE7','authenticationCode':";
    const QByteArray duration = "'command':'setDuration','durationSelection':{'intervalIndex':";
    const std::pair<QByteArray, Verdict> cases[] = {
        {"'outputVolumeLevel':null,'unknown':1", valid},
        {"'command':'reboot'", dropped},
        {"'requestId':'{3F2504E0-4F89-41D3-9A0C-0305E82C3301}'", dropped},
        {"'requestId':'3F2504E0-4F89-41D3-9A0C-0305E82C3301 '", dropped},
        {"'requestId':'nonsense'", dropped},
        {"'durationSelection':{'intervalIndex':1}", refused},
        {"'command':'setDuration'", refused},
        {duration + "9}", valid},
        {duration + "9.0,'customDurationSeconds':86400}", valid},
        {duration + "9,'customDurationSeconds':86401}", refused},
        {duration + "9,'customDurationSeconds':0}", refused},
        {duration + "3,'customDurationSeconds':60}", refused},
        {duration + "10}", refused},
        {duration + "-1}", refused},
        {duration + "4294967299}", refused},
        {duration + "1e30}", dropped},
        {"'command':'setOutputVolume','outputVolumeLevel':0", valid},
        {"'command':'setOutputVolume','outputVolumeLevel':1.0001", refused},
        {"'command':'setOutputVolume','outputVolumeLevel':'1'", dropped},
        {"'command':'setOutputVolume','outputVolumeLevel':1,'displayBrightnessLevel':1", refused},
        {"'command':'setDisplayBrightness','displayBrightnessLevel':1", valid},
        {"'command':'setDisplayBrightness','displayBrightnessLevel':-0.01", refused},
        {"'command':'deepUnlock'", refused},
        {"'command':'deepUnlock'," + proof + "'YQ=='}", valid},
        {"'command':'deepUnlock'," + proof + "'YQ'}", dropped},
        {"'command':'deepUnlock'," + proof + "'Y Q=='}", dropped},
        {"'command':'deepUnlock'," + proof + "null}", dropped},
    };
    for (const auto& [change, expected] : cases) {
        const auto request = json::decode<CompanionCommandRequestPayload>(
            object("'command':'enableDovan','requestId':'3f2504e0-4f89-41d3-9a0c-0305e82c3301'", change));
        EXPECT_EQ(request ? (request->hasValidParameters() ? valid : refused) : dropped, expected) << change.data();
    }
}

TEST(CompanionWire, SnapshotsFillInMissingKeysButRefuseUnknownValues)
{
    const QByteArray required = "'dovanEnabled':true,'macConnected':false,'closedLidModeAvailable':true,"
                                "'closedLidModeEnabled':false,'deepControlState':'notSetup','displayState':'on',"
                                "'lastUpdated':'2025-03-01T08:15:30Z','macName':'Desk'";
    const auto decode = [&](const char* change) {
        return json::decode<CompanionStatusSnapshotPayload>(object(required, change));
    };
    EXPECT_EQ(json::write(decode("'storageFreeBytes':9007199254740993,'thermalState':null").value()),
              object(required,
                     "'storageFreeBytes':9007199254740993,'chargingState':'unknown','statusIconStyle':'dovan',"
                     "'remainingTimeDescription':'Inactive','remoteControlCapabilities':['dovan'],"
                     "'supportsDurationSelection':false,'supportsDirectDownload':false,"
                     "'supportsOutputVolumeControl':false,'supportsDisplayBrightnessControl':false"));

    using enum CompanionChargingState;
    EXPECT_EQ(decode("'isCharging':true").value().chargingState, charging);
    EXPECT_EQ(decode("'macConnected':true,'batteryLevel':0.42").value().chargingState, connected);
    EXPECT_EQ(decode("'isCharging':false,'batteryLevel':0.42").value().chargingState, battery);
    EXPECT_TRUE(decode("'statusIconStyle':'caffein'"));
    for (const char* change : {"'statusIconStyle':'caffeine'", "'thermalState':'warm'", "'macName':null",
                               "'remoteControlCapabilities':['other']", "'unlockStatus':{'isLocked':true}"})
        EXPECT_FALSE(decode(change)) << change;
}

TEST(CompanionWire, TheDeviceIDIsMadeOnceAndGivenInLowerCase)
{
    platform::PreferenceStore preferences;
    preferences.set(companionDeviceIDKey, "0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(companionCloudDeviceID(preferences), "0f8fad5b-d9cb-469f-a165-70867728950e");

    preferences.set(companionDeviceIDKey, "damaged");
    const QString made = companionCloudDeviceID(preferences);
    EXPECT_FALSE(QUuid(made).isNull());
    EXPECT_EQ(companionCloudDeviceID(preferences), made);
}

} // namespace
} // namespace dovan
