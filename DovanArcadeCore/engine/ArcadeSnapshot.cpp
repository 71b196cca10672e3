#include "DovanArcadeCore/engine/ArcadeSnapshot.h"

#include <QJsonArray>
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

/// A JSON string, with "/" written as "\/" too.
QByteArray quoted(const QString& text)
{
    // Qt escapes quotes, backslashes and control characters, never with a slash, so every slash left is the text's.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.sliced(1, array.size() - 2).replace("/", "\\/");
}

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
    // By hand, for the fields' own order and the escaped slash, which Qt's writer has neither of.
    QByteArray json = "{";
    const auto add = [&](const char* key, const QString& value) {
        json += (json.size() > 1 ? "," : "") + quoted(QString::fromLatin1(key)) + ':' + quoted(value);
    };
    for (const auto& [key, field] : textFields)
        add(key, this->*field);
    for (const auto& [key, field] : byteFields)
        add(key, QString::fromLatin1((this->*field).toBase64()));
    return json + '}';
}

} // namespace dovan
