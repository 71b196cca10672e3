#include "Dovan/shell/commands/QuotedText.h"

#include <QList>

namespace dovan {
namespace {

/// Enough for any link or word that a person types, and short enough for one line of a terminal.
constexpr qsizetype longestQuote = 60;

QString writtenOut(char32_t character)
{
    switch (character) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
    case 0x1b: return "\\e";
    default: return "\\u{" + QString::number(uint(character), 16).toUpper().rightJustified(4, '0') + '}';
    }
}

bool isControl(char32_t character)
{
    const auto category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

} // namespace

QString withControlsWrittenOut(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const char32_t character : text.toUcs4())
        result += isControl(character) ? writtenOut(character) : QString::fromUcs4(&character, 1);
    return result;
}

QString quoted(const QString& text)
{
    QString shown = text;
    if (shown.size() > longestQuote) {
        shown.truncate(longestQuote);
        // Never half a character.
        if (shown.back().isHighSurrogate())
            shown.chop(1);
        shown += QString::fromUtf8("…");
    }
    return '\'' + withControlsWrittenOut(shown) + '\'';
}

} // namespace dovan
