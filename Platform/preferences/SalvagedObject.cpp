#include "Platform/preferences/SalvagedObject.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace platform {
namespace {

/// Walks the text without understanding more of it than where strings and values end.
class Scanner {
public:
    explicit Scanner(QByteArrayView text)
        : m_text(text)
    {
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_position = 3;
    }

    bool atEnd() { return skipSpace() >= m_text.size(); }
    char peek() { return atEnd() ? '\0' : m_text[m_position]; }
    bool take(char wanted)
    {
        if (peek() != wanted)
            return false;
        ++m_position;
        return true;
    }

    /// The key, or nothing when it is not a whole string.
    std::optional<QString> key()
    {
        const qsizetype start = m_position;
        if (!take('"') || !skipString())
            return std::nullopt;
        const auto array = parse(m_text.sliced(start, m_position - start));
        return array ? std::optional(array->first().toString()) : std::nullopt;
    }

    /// The text of the value, up to the comma or brace after it; nothing when the text ends first.
    std::optional<QByteArrayView> value()
    {
        const qsizetype start = skipSpace();
        for (qsizetype depth = 0; m_position < m_text.size(); ++m_position) {
            const char character = m_text[m_position];
            if (character == '"') {
                ++m_position;
                if (!skipString())
                    return std::nullopt;
                --m_position;
            } else if (character == '[' || character == '{') {
                ++depth;
            } else if ((character == ']' || character == '}' || character == ',') && depth == 0) {
                return m_text.sliced(start, m_position - start);
            } else if (character == ']' || character == '}') {
                --depth;
            }
        }
        return std::nullopt;
    }

    /// The value alone, as Qt reads it within an array; nothing when Qt cannot read it.
    static std::optional<QJsonArray> parse(QByteArrayView value)
    {
        QByteArray wrapped;
        wrapped.reserve(value.size() + 2);
        wrapped.append('[').append(value).append(']');
        const auto document = QJsonDocument::fromJson(wrapped);
        if (!document.isArray() || document.array().size() != 1)
            return std::nullopt;
        return document.array();
    }

private:
    qsizetype skipSpace()
    {
        while (m_position < m_text.size() && QByteArrayView(" \t\r\n").contains(m_text[m_position]))
            ++m_position;
        return m_position;
    }

    /// From just inside the opening quote to just past the closing one.
    bool skipString()
    {
        for (; m_position < m_text.size(); ++m_position) {
            if (m_text[m_position] == '\\')
                ++m_position;
            else if (m_text[m_position] == '"')
                return ++m_position, true;
        }
        return false;
    }

    QByteArrayView m_text;
    qsizetype m_position = 0;
};

} // namespace

std::optional<SalvagedObject> salvageObject(QByteArrayView json)
{
    Scanner scanner(json);
    if (!scanner.take('{'))
        return std::nullopt;
    SalvagedObject salvaged;
    while (!scanner.take('}')) {
        const auto key = scanner.key();
        if (!key || !scanner.take(':')) {
            salvaged.isCut = true;
            break;
        }
        const auto text = scanner.value();
        const auto value = text ? Scanner::parse(*text) : std::nullopt;
        // As in a whole file, the last of two values of one key counts.
        if (value) {
            salvaged.values.insert(*key, value->first());
            salvaged.unreadableKeys.removeAll(*key);
        } else {
            salvaged.values.remove(*key);
            salvaged.unreadableKeys.append(*key);
        }
        if (!text || (!scanner.take(',') && scanner.peek() != '}')) {
            salvaged.isCut = true;
            break;
        }
    }
    return salvaged;
}

} // namespace platform
