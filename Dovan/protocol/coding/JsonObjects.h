// Codes structs, lists and enumerations as JSON, from one description that serves both directions.
//
// A struct is described by `void codeFields(auto& coder, T& value)`, which calls coder.field() for each member;
// an enumeration by `rawValues(T)`, its wire texts in case order. Both are found beside the type.
#pragma once

#include "Dovan/protocol/coding/JsonValues.h"

#include <QJsonArray>
#include <QJsonObject>

namespace dovan {

template<typename Enum>
concept StringBacked = std::is_enum_v<Enum> && requires
{
    rawValues(Enum{});
};

template<StringBacked Enum>
QString rawValue(Enum value)
{
    return QString::fromLatin1(rawValues(value).at(size_t(value)));
}

template<StringBacked Enum>
std::optional<Enum> fromRawValue(const QString& text)
{
    const auto texts = rawValues(Enum{});
    for (size_t index = 0; index < texts.size(); ++index) {
        if (text == QLatin1String(texts[index]))
            return Enum(index);
    }
    return std::nullopt;
}

/// A decoded value, or why there is none. The reason names a key, and never repeats what was received.
template<typename T>
struct Decoded : std::optional<T> {
    QString error;

    static Decoded failure(const QString& reason) { return {std::nullopt, reason}; }
};

} // namespace dovan

namespace dovan::json {

class ObjectWriter;

template<typename T>
concept Described = requires(ObjectWriter& coder, T& value)
{
    codeFields(coder, value);
};

template<Described T>
std::optional<QJsonValue> write(T value);
template<Described T>
bool read(const QJsonValue& json, T& value);

template<StringBacked Enum>
std::optional<QJsonValue> write(Enum value)
{
    return rawValue(value);
}

template<StringBacked Enum>
bool read(const QJsonValue& json, Enum& value)
{
    const auto found = fromRawValue<Enum>(json.toString());
    value = found.value_or(Enum{});
    return found.has_value();
}

template<typename T>
std::optional<QJsonValue> write(const QList<T>& values)
{
    QJsonArray array;
    for (const T& value : values) {
        const auto json = write(value);
        if (!json)
            return std::nullopt;
        array.append(*json);
    }
    return array;
}

template<typename T>
bool read(const QJsonValue& json, QList<T>& values)
{
    values.clear();
    for (const QJsonValue element : json.toArray()) {
        if (!read(element, values.emplace_back()))
            return false;
    }
    return json.isArray();
}

class ObjectWriter {
public:
    template<typename T>
    void field(const char* key, const T& value)
    {
        if (const auto json = write(value))
            m_object.insert(QLatin1String(key), *json);
        else
            m_hasFailed = true;
    }

    /// An absent value is left out, never written as null.
    template<typename T>
    void field(const char* key, const std::optional<T>& value)
    {
        if (value)
            field(key, *value);
    }

    template<typename T>
    void field(const char* key, const T& value, const std::type_identity_t<T>& /*whenMissing*/)
    {
        field(key, value);
    }

    std::optional<QJsonValue> result() const
    {
        return m_hasFailed ? std::nullopt : std::optional<QJsonValue>(m_object);
    }

private:
    QJsonObject m_object;
    bool m_hasFailed = false;
};

/// Unknown keys are ignored, and null counts as missing.
class ObjectReader {
public:
    explicit ObjectReader(const QJsonValue& json)
        : m_object(json.toObject())
        , m_error(json.isObject() ? "" : "Expected a JSON object")
    {
    }

    template<typename T>
    void field(const char* key, T& value)
    {
        if (m_error.isEmpty() && !read(m_object.value(QLatin1String(key)), value))
            m_error = QString("The value of \"%1\" is %2").arg(key, has(key) ? "invalid" : "missing");
    }

    template<typename T>
    void field(const char* key, std::optional<T>& value)
    {
        if (has(key))
            field(key, value.emplace(T{}));
    }

    template<typename T>
    void field(const char* key, T& value, const std::type_identity_t<T>& whenMissing)
    {
        if (has(key))
            field(key, value);
        else
            value = whenMissing;
    }

    /// The first fault, or empty.
    QString error() const { return m_error; }

private:
    bool has(const char* key) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        return !value.isUndefined() && !value.isNull();
    }

    QJsonObject m_object;
    QString m_error;
};

template<Described T>
std::optional<QJsonValue> write(T value)
{
    ObjectWriter writer;
    codeFields(writer, value);
    return writer.result();
}

template<Described T>
Decoded<T> decode(const QJsonValue& json)
{
    ObjectReader reader(json);
    T value{};
    codeFields(reader, value);
    return reader.error().isEmpty() ? Decoded<T>{{std::move(value)}, {}} : Decoded<T>::failure(reader.error());
}

template<Described T>
bool read(const QJsonValue& json, T& value)
{
    const auto decoded = decode<T>(json);
    if (decoded)
        value = *decoded;
    return decoded.has_value();
}

} // namespace dovan::json
