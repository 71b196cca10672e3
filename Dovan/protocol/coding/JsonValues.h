// The JSON forms of the companion protocol's simple values. Each is read more strictly than Qt would.
#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QUuid>

#include <optional>

namespace dovan::json {

// Nothing when the value has no JSON form: a number that is not finite, or an invalid date.
std::optional<QJsonValue> write(bool value);
std::optional<QJsonValue> write(qint64 value);
std::optional<QJsonValue> write(double value);
std::optional<QJsonValue> write(const QString& value);
/// Standard Base64 with padding.
std::optional<QJsonValue> write(const QByteArray& value);
/// Upper case, with hyphens.
std::optional<QJsonValue> write(const QUuid& value);
/// UTC in whole seconds: 2025-03-01T08:15:30Z.
std::optional<QJsonValue> write(const QDateTime& value);

// False when the JSON is of another kind or form. A UUID may be in either case; an integer may be written 3.0.
bool read(const QJsonValue& json, bool& value);
bool read(const QJsonValue& json, qint64& value);
bool read(const QJsonValue& json, double& value);
bool read(const QJsonValue& json, QString& value);
bool read(const QJsonValue& json, QByteArray& value);
bool read(const QJsonValue& json, QUuid& value);
bool read(const QJsonValue& json, QDateTime& value);

} // namespace dovan::json
