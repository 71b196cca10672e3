/*
 * Turns a key and its arguments into display text in two steps. text() finds the entry and, if it
 * has plural forms, lets the first whole number among the arguments pick one. formatted() then
 * scans the result once from left to right and fills in the placeholders, so a percent sign inside
 * an argument is never taken for a placeholder.
 */
#include "Quillox/foundation/text/StringTable.h"

#include <QRegularExpression>

#include <algorithm>

namespace quillox {
namespace {

bool isWholeNumber(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
        || type == QMetaType::ULongLong;
}

QString pluralForm(const QJsonObject& forms, const QVariantList& arguments)
{
    const auto number = std::find_if(arguments.begin(), arguments.end(), isWholeNumber);
    // Without a whole number the count is -1, which selects "other".
    const qint64 count = number == arguments.end() ? -1 : number->toLongLong();
    const QString form = count == 0 ? "zero" : count == 1 ? "one" : "other";
    // A count of 0 uses "other" when the entry has no "zero" form; if "other" is missing too, the
    // text is empty.
    return forms.value(forms.contains(form) ? form : "other").toString();
}

QString argumentText(const QVariant& argument, const QRegularExpressionMatch& placeholder, const QLocale& locale)
{
    constexpr int defaultPrecision = 6;
    const QString kind = placeholder.captured("kind");
    if (kind == "@" || kind == "s")
        return argument.toString();
    if (kind != "f")
        return locale.toString(argument.toLongLong());
    const QString precision = placeholder.captured("precision");
    return locale.toString(argument.toDouble(), 'f', precision.isEmpty() ? defaultPrecision : precision.toInt());
}

} // namespace

void StringTable::add(const QJsonObject& entries)
{
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        m_entries.insert(entry.key(), entry.value());
}

QString StringTable::text(const QString& key, const QVariantList& arguments, const QLocale& locale) const
{
    const QJsonValue entry = m_entries.value(key);
    // Anything but a string or an object, a missing entry included, yields the key.
    const QString format = entry.isObject() ? pluralForm(entry.toObject(), arguments) : entry.toString(key);
    return arguments.isEmpty() ? format : formatted(format, arguments, locale);
}

QString formatted(const QString& format, const QVariantList& arguments, const QLocale& locale)
{
    static const QRegularExpression pattern(
        R"(%%|%(?:(?<position>[1-9]\d?)\$)?(?:\.(?<precision>\d))?l{0,2}(?<kind>[@sdiuf]))");
    QString result;
    qsizetype copied = 0;
    qsizetype nextArgument = 0;
    for (const auto& placeholder : pattern.globalMatch(format)) {
        result += format.mid(copied, placeholder.capturedStart() - copied);
        copied = placeholder.capturedEnd();
        if (placeholder.captured() == "%%") {
            result += '%';
            continue;
        }
        const int position = placeholder.captured("position").toInt();
        // An explicit position does not advance the running index: with the arguments a and b,
        // "%2$@ %@" gives "b a".
        const qsizetype index = position > 0 ? position - 1 : nextArgument++;
        result +=
            index < arguments.size() ? argumentText(arguments[index], placeholder, locale) : placeholder.captured();
    }
    return result + format.mid(copied);
}

} // namespace quillox
