#include "Dovan/protocol/coding/JsonValues.h"

#include <cmath>

namespace dovan::json {
namespace {

QString dateText(const QDateTime& date)
{
    return date.toUTC().toString(Qt::ISODate);
}

} // namespace

std::optional<QJsonValue> write(bool value)
{
    return value;
}

std::optional<QJsonValue> write(qint64 value)
{
    return value;
}

std::optional<QJsonValue> write(double value)
{
    return std::isfinite(value) ? std::optional<QJsonValue>(value) : std::nullopt;
}

std::optional<QJsonValue> write(const QString& value)
{
    return value;
}

std::optional<QJsonValue> write(const QByteArray& value)
{
    return QString::fromLatin1(value.toBase64());
}

std::optional<QJsonValue> write(const QUuid& value)
{
    return value.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QJsonValue> write(const QDateTime& value)
{
    return value.isValid() ? write(dateText(value)) : std::nullopt;
}

bool read(const QJsonValue& json, bool& value)
{
    value = json.toBool();
    return json.isBool();
}

bool read(const QJsonValue& json, qint64& value)
{
    // Qt answers the default for anything but a whole number that fits.
    value = json.toInteger(0);
    return value == json.toInteger(1);
}

bool read(const QJsonValue& json, double& value)
{
    value = json.toDouble();
    return json.isDouble();
}

bool read(const QJsonValue& json, QString& value)
{
    value = json.toString();
    return json.isString();
}

// The next three let Qt parse, then accept only a text that is the value's own form. That rules out what Qt would
// forgive: missing padding, stray characters, braces, fractions of seconds, offsets and local times.

bool read(const QJsonValue& json, QByteArray& value)
{
    value = QByteArray::fromBase64(json.toString().toLatin1());
    return write(value) == json;
}

bool read(const QJsonValue& json, QUuid& value)
{
    value = QUuid::fromString(json.toString());
    return value.toString(QUuid::WithoutBraces) == json.toString().toLower();
}

bool read(const QJsonValue& json, QDateTime& value)
{
    value = QDateTime::fromString(json.toString(), Qt::ISODate);
    return value.isValid() && dateText(value) == json.toString();
}

} // namespace dovan::json
