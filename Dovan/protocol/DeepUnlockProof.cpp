#include "Dovan/protocol/DeepUnlockProof.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace dovan {
namespace {

constexpr auto versionLabel = "dovan.proof.v1";
constexpr auto cloudKeyLabel = "dovan.cloudkey.v1";

bool matches(const DeepUnlockProof& proof, const DeepUnlockProof& expected)
{
    return proof.keyID == expected.keyID && equalInConstantTime(proof.authenticationCode, expected.authenticationCode);
}

} // namespace

QString DeepUnlockProof::keyIDForTrustToken(const QString& token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toBase64();
}

QByteArray DeepUnlockProof::message(const QString& deviceID, const QUuid& challenge, const QUuid& requestID,
                                    const QString& keyID)
{
    const auto text = [](const QUuid& id) { return id.toByteArray(QUuid::WithoutBraces).toUpper(); };
    QByteArray result;
    for (const auto& field :
         {QByteArray(versionLabel), deviceID.toUtf8(), text(challenge), text(requestID), keyID.toUtf8()})
        result += QByteArray::number(field.size()) + ':' + field;
    return result;
}

DeepUnlockProof DeepUnlockProof::nearby(const QString& deviceID, const QUuid& challenge, const QUuid& requestID,
                                        const QString& token)
{
    const QString keyID = keyIDForTrustToken(token);
    return {deviceID, challenge, keyID,
            QMessageAuthenticationCode::hash(message(deviceID, challenge, requestID, keyID), token.toUtf8(),
                                             QCryptographicHash::Sha256)};
}

DeepUnlockProof DeepUnlockProof::iCloud(const QString& deviceID, const QUuid& challenge, const QUuid& requestID)
{
    return {
        deviceID, challenge, cloudKeyLabel,
        QCryptographicHash::hash(message(deviceID, challenge, requestID, cloudKeyLabel), QCryptographicHash::Sha256)};
}

bool DeepUnlockProof::isValidNearbyProof(const QString& token, const QUuid& requestID) const
{
    return matches(*this, nearby(deviceID, challenge, requestID, token));
}

bool DeepUnlockProof::isValidICloudProof(const QUuid& requestID) const
{
    return matches(*this, iCloud(deviceID, challenge, requestID));
}

bool equalInConstantTime(QByteArrayView first, QByteArrayView second)
{
    if (first.size() != second.size())
        return false;
    // Volatile, so that the compiler may not stop at the first difference.
    volatile unsigned char difference = 0;
    for (qsizetype index = 0; index < first.size(); ++index)
        difference = difference | static_cast<unsigned char>(first[index] ^ second[index]);
    return difference == 0;
}

} // namespace dovan
