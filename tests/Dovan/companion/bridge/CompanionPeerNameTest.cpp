#include "Dovan/companion/CompanionPeerName.h"

#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace dovan;

namespace {

TEST(CompanionDisplayName, IsTheHostNameCutAtACharacterWithinSixtyThreeBytes)
{
    const QString sixtyThree(63, 'a');
    const struct {
        QString host;
        QString name;
    } cases[] = {
        {"  studio\n", "studio"},
        {" \t\n", "Dovan Mac"},
        {sixtyThree, sixtyThree},
        {sixtyThree + "b", sixtyThree},
        // Two bytes short of the limit, a three-byte character does not fit and is left out whole.
        {QString(61, 'a') + QString::fromUtf8("\u20ac"), QString(61, 'a')},
        {QString(61, 'a') + QString::fromUtf8("\u00e9"), QString(61, 'a') + QString::fromUtf8("\u00e9")},
    };
    for (const auto& [host, name] : cases)
        EXPECT_EQ(companionDisplayName(host), name) << host.toStdString();
}

TEST(CompanionPlainText, ShowsAStrangersTextWithoutControlsAndWithinItsLength)
{
    const struct {
        QString raw;
        qsizetype limit;
        QString shown;
    } cases[] = {
        {"Ada's phone", 64, "Ada's phone"},    {"Ada\nPeer ID: Mac\u0007", 64, "Ada Peer ID: Mac"},
        {"evil\u202Eenohp", 64, "evil enohp"}, {"<b>bold</b>", 64, "<b>bold</b>"},
        {"abcdefghij", 5, "abcd\u2026"},       {QString::fromUtf8("ab\U0001F600cd"), 4, "ab\u2026"},
    };
    for (const auto& [raw, limit, shown] : cases)
        EXPECT_EQ(companionPlainText(raw, limit), shown) << raw.toStdString();
}

} // namespace
