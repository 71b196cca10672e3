#include "DovanArcadeCore/engine/ArcadeSnapshot.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace dovan {
namespace {

constexpr std::pair<const char*, QString ArcadeSnapshot::*> textFields[] = {
    {"gameID", &ArcadeSnapshot::gameID},
    {"cartridgeID", &ArcadeSnapshot::cartridgeID},
    {"coreVersion", &ArcadeSnapshot::coreVersion},
};

constexpr std::pair<const char*, QByteArray ArcadeSnapshot::*> byteFields[] = {
    {"state", &ArcadeSnapshot::state},
    {"battery", &ArcadeSnapshot::battery},
};

} // namespace

std::optional<ArcadeSnapshot> ArcadeSnapshot::fromJson(const QByteArray& json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    ArcadeSnapshot snapshot;
    for (const auto& [key, field] : textFields) {
        if (!object[key].isString())
            return std::nullopt;
        snapshot.*field = object[key].toString();
    }
    for (const auto& [key, field] : byteFields) {
        const auto bytes =
            QByteArray::fromBase64Encoding(object[key].toString().toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
        if (!object[key].isString() || !bytes)
            return std::nullopt;
        snapshot.*field = *bytes;
    }
    return snapshot;
}

QByteArray ArcadeSnapshot::toJson() const
{
    QJsonObject object;
    for (const auto& [key, field] : textFields)
        object.insert(key, this->*field);
    for (const auto& [key, field] : byteFields)
        object.insert(key, QString::fromLatin1((this->*field).toBase64()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace dovan
