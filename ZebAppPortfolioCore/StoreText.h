// Rules for the texts that the store delivers.
#pragma once

#include <QJsonValue>
#include <QStringList>

#include <optional>

namespace zeb {

/// The text without its surrounding white space; nothing when that leaves nothing.
std::optional<QString> nonBlank(const std::optional<QString>& text);

/// The first sentence without its full stop or, when that is over 120 characters, the beginning cut to that length.
/// Characters are counted as the reader sees them, so an emoji is one and is never cut in half.
QString excerpt(const QString& description);

/// The order of app names: the user's alphabet, without regard to case. Negative, zero or positive.
int compareNames(const QString& left, const QString& right);

/// Exactly two of the letters "a" to "z".
bool isCountryCode(const QString& text);

/// Nothing unless the value is an array of texts only.
std::optional<QStringList> textList(const QJsonValue& json);

} // namespace zeb
