// Records on the user's WebDAV account can be edited by anyone who reaches the server.
#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/protocol/CompanionLinkPayloads.h"
#include "Dovan/protocol/CompanionStatusSnapshot.h"
#include "Platform/cloud/RecordSeal.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const platform::RecordSeal seal(QByteArray(32, 'k'), dovan::companionCloudContainer);
    const QByteArray bytes = fuzzBytes(data, size);
    // Damaged seals open empty; the fields of one that opens are a stranger's all the same.
    const auto record = seal.open("mailbox", bytes);
    const auto enclosed = [](const QJsonValue& field) {
        (void)dovan::enclosedPayload<dovan::CompanionCommandRequestPayload>(field);
        (void)dovan::enclosedPayload<dovan::CompanionCommandResultPayload>(field);
        (void)dovan::enclosedPayload<dovan::CompanionStatusSnapshotPayload>(field);
    };
    for (const QJsonValue field : record.fields)
        enclosed(field);
    // A seal that opens can hold any envelope at all.
    enclosed(QString::fromLatin1(bytes.toBase64()));
    return 0;
}
