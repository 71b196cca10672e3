/*
 * Turns a record's type and fields into compact JSON and encrypts that with a cipher from a module
 * loaded on first use; opening runs the same path backwards. Container and record name are not in
 * the JSON but go to the cipher as context, so bytes stored under another name fail to open.
 * Failing to seal throws, while bytes that do not open give a record without fields.
 */
#include "Platform/cloud/RecordSeal.h"

#include "Platform/cloud/Cipher.h"
#include "Platform/cloud/CloudError.h"
#include "Platform/loading/Module.h"

#include <QJsonDocument>
#include <QLoggingCategory>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(logCloud, "dovan.cloud")

const Cipher* loadedCipher()
{
    // A static local runs the load once per process, so a failed load is remembered too and later
    // calls do not try again.
    static const auto cipher = loadModule<Cipher>("cipher");
    return cipher.get();
}

const Cipher& cipher()
{
    if (!loadedCipher())
        throw CloudError{CloudError::Code::other, QObject::tr("Dovan's encryption module could not be loaded.")};
    return *loadedCipher();
}

} // namespace

bool RecordSeal::isAvailable()
{
    return loadedCipher() != nullptr;
}

RecordSeal::RecordSeal(QByteArray key, QString container)
    : m_key(std::move(key))
    , m_container(std::move(container))
{
}

QByteArray RecordSeal::seal(const CloudRecord& record) const
{
    const QJsonDocument json(QJsonObject{{"recordType", record.type}, {"fields", record.fields}});
    const auto sealed = cipher().seal(m_key, contextOf(record.name), json.toJson(QJsonDocument::Compact));
    if (!sealed)
        throw CloudError{CloudError::Code::other, QObject::tr("The record could not be encrypted.")};
    return *sealed;
}

CloudRecord RecordSeal::open(const QString& recordName, const QByteArray& sealed) const
{
    const auto plainText = cipher().open(m_key, contextOf(recordName), sealed);
    if (!plainText) {
        qCWarning(logCloud) << "Ignoring a record that was damaged, moved or sealed with another key";
        return {recordName};
    }
    const auto json = QJsonDocument::fromJson(*plainText);
    return {.name = recordName, .fields = json["fields"].toObject(), .type = json["recordType"].toString()};
}

QByteArray RecordSeal::contextOf(const QString& recordName) const
{
    // Sealing and opening must build the same bytes here. After a change of this format, records
    // sealed before it would open without fields.
    return (m_container + '/' + recordName).toUtf8();
}

} // namespace platform
