/*
 * Checks how text templates are filled in, how a plural form is chosen, and how a lookup falls
 * back on its key. The first two tests run tables of cases in a loop and print the format or key
 * of a case that fails. StringTable first picks the format for a key and then fills it in, so its
 * results rest on the rules that the first test sets for formatted().
 */
#include "Quillox/foundation/text/QuilloxResources.h"
#include "Quillox/foundation/text/StringTable.h"
#include "tests/support/Waiting.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace quillox;

namespace {

TEST(StringTable, FillsInPlaceholdersByKindAndPosition)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The locale sets the separators: 12345 is "12,345" in English and "12.345" in German, and
    // 12.26 with one decimal is "12,3" there. A placeholder without an argument stays as it is,
    // and a surplus argument is ignored.
    const struct {
        QString format;
        QVariantList arguments;
        QLocale locale;
        QString expected;
    } cases[] = {
        {"%@ of %@", {"Lexend", "Dovan"}, english, "Lexend of Dovan"},
        {"%2$@, then %1$@", {"first", "second"}, english, "second, then first"},
        {"%lld hours", {qint64(12345)}, english, "12,345 hours"},
        {"%d hours", {12345}, german, "12.345 hours"},
        {"%.1f%%", {12.26}, german, "12,3%"},
        {"%@ and %@", {"one"}, english, "one and %@"},
        {"No placeholder", {"ignored"}, english, "No placeholder"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(formatted(each.format, each.arguments, each.locale), each.expected) << each.format.toStdString();
}

TEST(StringTable, ChoosesThePluralFormByTheFirstWholeNumber)
{
    StringTable table;
    table.add(QJsonDocument::fromJson(R"({
        "hours": {"one": "%lld hour", "other": "%lld hours"},
        "items": {"zero": "Nothing in %@", "one": "One item in %@", "other": "%2$lld items in %1$@"},
        "plain": "Plain %@"
    })")
                  .object());
    // The form follows the first whole number, not the first argument: "the box", 7 goes by 7.
    // Zero takes "zero" where that form exists, as in "items", and otherwise "other", as in
    // "hours". An unknown key is itself the format, so its placeholders are filled in too.
    const struct {
        QString key;
        QVariantList arguments;
        QString expected;
    } cases[] = {
        {"hours", {1}, "1 hour"},
        {"hours", {0}, "0 hours"},
        {"hours", {24}, "24 hours"},
        {"items", {"the box", 0}, "Nothing in the box"},
        {"items", {"the box", 1}, "One item in the box"},
        {"items", {"the box", 7}, "7 items in the box"},
        {"plain", {"text"}, "Plain text"},
        {"missing %@", {"key"}, "missing key"},
        {"missing", {}, "missing"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(table.text(each.key, each.arguments, QLocale::c()), each.expected) << each.key.toStdString();

    // A later table overrides the entries whose keys it repeats.
    table.add(QJsonDocument::fromJson(R"({"plain": "Replaced"})").object());
    EXPECT_EQ(table.text("plain"), "Replaced");
}

TEST(QuilloxResources, ReadsTheShippedTableAndFallsBackOnTheKey)
{
    EXPECT_EQ(QuilloxResources::localized("no.such.key"), "no.such.key");
    EXPECT_EQ(QuilloxResources::localizedFormat("%@ has %lld", "Dovan", 3), "Dovan has 3");
    EXPECT_EQ(QuilloxResources::localized("common.back"), "Back");
}

} // namespace
