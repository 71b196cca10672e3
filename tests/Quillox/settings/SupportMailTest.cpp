/*
 * Checks how a support mail is put together, first its plain body and then the mailto address that
 * carries it. Both are derived from the same configuration, and nothing is sent. The address is
 * read back through Qt's query parser, so escaping is proved by a round trip as well as by the
 * encoded text.
 */
#include "Quillox/settings/support/SupportMailConfiguration.h"

#include "tests/support/Waiting.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

using quillox::SupportMailConfiguration;

namespace {

QString field(const QUrl& url, const QString& name)
{
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

TEST(SupportMail, WritesTheContextBelowRoomForTheUsersWords)
{
    const SupportMailConfiguration mail{"help@dovan.example",
                                        "Dovan Support",
                                        "Hi,",
                                        "What happened?\n---",
                                        {{"App Version", "2.3.0 (1)"}, {"Locale", ""}}};
    EXPECT_EQ(mail.body(), "Hi,\n\nWhat happened?\n---\n\n\nApp Version: 2.3.0 (1)\nLocale: ");

    // Without context the greeting is followed by one line break instead of a blank line, and
    // empty parts leave no stray breaks.
    const std::pair<SupportMailConfiguration, QString> withoutContext[] = {
        {{"a@b.example", "S", "Hi,", "Tell us."}, "Hi,\nTell us."},
        {{"a@b.example", "S", "", "Tell us."}, "Tell us."},
        {{"a@b.example", "S", "", ""}, ""},
    };
    for (const auto& [configuration, body] : withoutContext)
        EXPECT_EQ(configuration.body(), body);
}

TEST(SupportMail, EscapesEverythingThatCouldEndAFieldOrAddOne)
{
    const SupportMailConfiguration mail{
        "help@dovan.example", "Tips & tricks", "Hi there,", "a=b&cc=x@evil.example", {{"OS Version", "Debian 12 #1"}}};
    const QUrl url = mail.mailURL();
    const QString encoded = url.toString(QUrl::FullyEncoded);

    EXPECT_TRUE(encoded.startsWith("mailto:help@dovan.example?subject=Tips%20%26%20tricks&body=Hi%20there%2C"))
        << encoded.toStdString();
    // Only form encoding reads a plus sign as a space, so a mail program could show it literally.
    EXPECT_FALSE(encoded.contains('+'));
    // Left unescaped, the prompt would add a cc field.
    EXPECT_EQ(QUrlQuery(url).queryItems().size(), 2);
    EXPECT_EQ(field(url, "subject"), "Tips & tricks");
    EXPECT_EQ(field(url, "body"), mail.body());

    for (const QString recipient : {"", "not an address", "a@b.example?cc=c@d.example", "a@b.example,c@d.example"}) {
        const SupportMailConfiguration misaddressed{recipient, "S", "G", "P"};
        EXPECT_TRUE(misaddressed.mailURL().isEmpty()) << recipient.toStdString();
    }
}

} // namespace
