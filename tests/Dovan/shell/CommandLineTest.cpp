/*
 * Parses command lines and checks what comes of them: a link opened in place of a missing
 * executor, a dialog or value, or a usage error with its exact wording. Good commands go through a
 * helper that writes links and outcome as one line, and bad ones are compared as parsed without
 * being run. Times, quoting of odd input and the help text have tables or checks of their own.
 */
#include "Dovan/shell/commands/CommandLine.h"

#include "tests/support/Waiting.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace dovan;

namespace {

/// The links that the command opens while Dovan has no executor, then its dialog or error.
QString transcript(const QString& commandLine, bool linksOpen = true)
{
    QStringList lines;
    // With no executor registered, the router cannot carry an intent out itself, which is what
    // sends it to the links.
    DovanActionManager router;
    const auto result =
        perform(std::get<DovanIntent>(parseCommandLine(commandLine.split(' '))), router, [&](const QUrl& link) {
            lines.append(link.toString());
            return linksOpen;
        });
    // An error comes first, then a value, and the dialog when there is neither. A focus filter
    // leaves this text empty, and trimming removes the space that joining adds.
    lines.append(result.error ? description(*result.error) : result.value.value_or(result.dialog));
    return lines.join(' ').trimmed();
}

TEST(CommandLine, IntentsFallBackToTheirLinks)
{
    // A zero unit is left out of the link, and minutes are passed on as seconds, 2 becoming 120. A
    // focus filter sends the duration ahead of the activation, and without a preset it asks for an
    // indefinite one.
    const std::pair<const char*, const char*> cases[]{
        {"toggle", "dovan://toggle?source=app_shortcut Dovan toggled"},
        {"open-pane deep", "dovan://deep-awake?source=app_shortcut Opened Dovan Deep"},
        {"set-duration 4h", "dovan://duration?source=app_shortcut&preset=4h Dovan duration updated"},
        {"set-duration custom --hours 0 --seconds=5",
         "dovan://duration?source=app_shortcut&preset=custom&seconds=5 Dovan duration updated"},
        {"set-duration custom", "dovan://duration?source=app_shortcut&preset=custom Dovan duration updated"},
        {"get-remaining", "unavailable"},
        {"focus-filter", "dovan://deactivate?source=focus_filter"},
        {"focus-filter --activate --no-deactivate --preset custom --minutes 2",
         "dovan://duration?source=focus_filter&preset=custom&seconds=120 dovan://activate?source=focus_filter"},
        {"focus-filter --activate",
         "dovan://duration?source=focus_filter&preset=indefinite dovan://activate?source=focus_filter"},
    };
    for (const auto& [commandLine, expected] : cases)
        EXPECT_EQ(transcript(commandLine), expected);

    // The duration link fails to open, so the activation link is not tried and the error ends the
    // line.
    EXPECT_EQ(transcript("focus-filter --activate --preset 30m", false),
              "dovan://duration?source=focus_filter&preset=30m Could not open Dovan deep link URL.");
}

TEST(CommandLine, BadUsageIsRefused)
{
    // Each line is split at its spaces into separate arguments. Names are case-sensitive,
    // fractions and numbers beyond 64 bits are no times, and a cloud address must use https. A
    // password after the user name is one argument too many.
    for (const QString commandLine :
         {"activte", "--verbose", "activate now", "dovan://toggle toggle", "open-pane", "open-pane Deep",
          "set-duration", "set-duration 5m 10m", "set-duration custom --hours", "set-duration custom --hours 1.5",
          "set-duration custom --seconds 99999999999999999999", "focus-filter --preset 2h", "focus-filter on", "cloud",
          "cloud sign-out now", "cloud sign-in https://cloud.example/", "cloud sign-in http://cloud.example/ ada",
          "cloud sign-in https://cloud.example/ ada password"})
        EXPECT_TRUE(std::holds_alternative<UsageError>(parseCommandLine(commandLine.split(' '))))
            << commandLine.toStdString();
}

TEST(CommandLine, ATimeThatWouldBeDroppedOrFallBackIsBadUsage)
{
    // The limit is on the total, so 24 hours and 1 second, 86,401 seconds, is already too long.
    // The hours in the third row are the largest signed 64-bit number: turning them into seconds
    // would overflow, so they must be caught before that. The last rows refuse options that would
    // otherwise have no effect.
    const std::pair<const char*, const char*> cases[]{
        {"set-duration custom --hours -1", "--hours takes a whole number from 0 up, not '-1'."},
        {"set-duration custom --hours 0 --minutes 0", "The custom time must be at least one second."},
        {"set-duration custom --hours 9223372036854775807", "The custom time can be at most 24 hours."},
        {"set-duration custom --hours 24 --seconds 1", "The custom time can be at most 24 hours."},
        {"set-duration 4h --hours 2", "Hours, minutes and seconds count only for the custom preset."},
        {"focus-filter --activate --hours 2", "Hours, minutes and seconds count only for the custom preset."},
        {"focus-filter --preset 1h", "--preset and the time count only with --activate."},
        {"focus-filter --minutes 5", "--preset and the time count only with --activate."},
        {"focus-filter --no-deactivate", "Without --activate, --no-deactivate leaves nothing to do."},
    };
    for (const auto& [commandLine, reason] : cases) {
        const auto command = parseCommandLine(QString(commandLine).split(' '));
        ASSERT_TRUE(std::holds_alternative<UsageError>(command)) << commandLine;
        EXPECT_EQ(std::get<UsageError>(command).message, reason);
    }
}

TEST(CommandLine, WhatARefusalRepeatsIsQuotedWithItsControlsWrittenOutAndCutShort)
{
    // Raw controls could recolour the terminal or, like U+202E, turn the direction of the text, so
    // a message shows them as escapes. Quoted text stops after 60 characters with an ellipsis,
    // which keeps the last argument from filling the screen with 130,000 letters. An unknown
    // option is quoted without its dashes.
    const std::pair<QStringList, QString> cases[]{
        {{"act\x1b[31mivate\a"}, "'act\\e[31mivate\\a' is neither a command nor a link."},
        {{"activate", "now\r\u202e"}, "Unexpected argument 'now\\r\\u{202E}'."},
        {{"set-duration", "custom", "--hours", "1\a"}, "--hours takes a whole number from 0 up, not '1\\a'."},
        {{"set-duration", "custom", "--" + QString(100, 'x')}, "Unknown option '" + QString(60, 'x') + "…'."},
        {{QString(130'000, 'y')}, "'" + QString(60, 'y') + "…' is neither a command nor a link."},
    };
    // These arguments are passed as a list, not split from a line, so each reaches the parser
    // exactly as written.
    for (const auto& [arguments, message] : cases) {
        const auto command = parseCommandLine(arguments);
        ASSERT_TRUE(std::holds_alternative<UsageError>(command)) << message.toStdString();
        EXPECT_EQ(std::get<UsageError>(command).message, message);
    }
}

TEST(CommandLine, TheHelpSaysWhatEachCommandDoes)
{
    const QString help = helpText();
    // The pattern ties the description to its own line, indented by two spaces, and allows any
    // padding after the command name so that the column may move.
    EXPECT_TRUE(help.contains(QRegularExpression(R"(\n  activate +Start keeping the computer awake)")));
    EXPECT_FALSE(help.contains("Activate Dovan"));
}

} // namespace
