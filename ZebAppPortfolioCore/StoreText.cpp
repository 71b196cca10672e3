/*
 * Cleans, shortens, compares and checks texts, in functions that share no state. The excerpt is
 * measured and cut by firstGraphemes, which counts whole visible characters where QString counts
 * UTF-16 units. Text or JSON that does not qualify gives nothing or false, and the caller picks
 * the fallback.
 */
#include "ZebAppPortfolioCore/StoreText.h"

#include <QCollator>
#include <QJsonArray>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace zeb {
namespace {

constexpr int maximumExcerptLength = 120;
constexpr QLatin1StringView ellipsis("...");

QString firstGraphemes(const QString& text, qsizetype count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype index = 0; index < count; ++index) {
        // The end came before count was reached, so a shorter text is returned whole.
        if (finder.toNextBoundary() < 0)
            return text;
    }
    return text.left(finder.position());
}

} // namespace

std::optional<QString> nonBlank(const std::optional<QString>& text)
{
    const auto trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

QString excerpt(const QString& description)
{
    // Without ". " indexOf gives -1, and left(-1) returns the whole text.
    auto sentence = description.left(description.indexOf(". "));
    if (firstGraphemes(sentence, maximumExcerptLength) == sentence)
        return sentence;
    // The dots count towards the limit: 121 characters become 117 plus 3, which makes 120.
    return firstGraphemes(sentence, maximumExcerptLength - ellipsis.size()) + ellipsis;
}

int compareNames(const QString& left, const QString& right)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator.compare(left, right);
}

bool isCountryCode(const QString& text)
{
    return text.size() == 2 && std::ranges::all_of(text, [](QChar letter) { return letter >= u'a' && letter <= u'z'; });
}

std::optional<QStringList> textList(const QJsonValue& json)
{
    if (!json.isArray())
        return std::nullopt;
    QStringList texts;
    for (const auto& element : json.toArray()) {
        // One element of another type rejects the whole array, while an empty array gives an empty
        // list.
        if (!element.isString())
            return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

} // namespace zeb
