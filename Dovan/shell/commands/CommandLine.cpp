#include "Dovan/shell/commands/CommandLine.h"

#include "Dovan/shell/commands/QuotedText.h"
#include "Dovan/shell/intents/DovanAppShortcuts.h"
#include "Dovan/shell/intents/IntentMethods.h"
#include "Platform/cloud/CloudAccount.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>

namespace dovan {
namespace {

QString paneChoices()
{
    QStringList names;
    for (const auto& pane : dovanPanes)
        names.append(pane.id);
    return names.join(", ");
}

QString presetChoices()
{
    QStringList names;
    for (const auto& info : durationPresets)
        names.append(info.deepLinkIdentifier);
    return names.join(", ");
}

bool looksLikeLink(const QString& argument)
{
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    return scheme.match(argument).hasMatch();
}

UsageError unexpected(const QString& argument)
{
    return {QObject::tr("Unexpected argument %1.").arg(quoted(argument))};
}

/// Reads the arguments of a command that takes --hours, --minutes and --seconds besides its own options.
class DurationParser : public QCommandLineParser {
public:
    explicit DurationParser(const QList<QCommandLineOption>& ownOptions = {})
    {
        addOptions(ownOptions);
        for (const auto& unit : units)
            addOption({unit.first, {}, "N"});
    }

    std::optional<UsageError> read(const QStringList& arguments, qsizetype positionalCount)
    {
        if (!parse(arguments)) {
            // Qt's own text repeats an unknown option whole.
            if (!unknownOptionNames().isEmpty())
                return UsageError{QObject::tr("Unknown option %1.").arg(quoted(unknownOptionNames().first()))};
            return UsageError{errorText()};
        }
        if (positionalArguments().size() > positionalCount)
            return unexpected(positionalArguments()[positionalCount]);
        for (const auto& [name, amount] : units) {
            if (!isSet(name))
                continue;
            bool isNumber = false;
            duration.*amount = value(name).toLongLong(&isNumber);
            if (!isNumber || duration.*amount < 0)
                return UsageError{
                    QObject::tr("--%1 takes a whole number from 0 up, not %2.").arg(name, quoted(value(name)))};
        }
        return std::nullopt;
    }

    std::optional<UsageError> readPreset(const QString& name)
    {
        const auto preset = presetNamed(name);
        if (!preset)
            return UsageError{QObject::tr("The preset must be one of: %1.").arg(presetChoices())};
        duration.preset = *preset;
        return std::nullopt;
    }

    bool hasTime() const
    {
        return std::ranges::any_of(units, [this](const auto& unit) { return isSet(unit.first); });
    }

    std::optional<UsageError> checkTime() const
    {
        const auto fault = timeFault(duration, hasTime());
        return fault ? std::optional(UsageError{*fault}) : std::nullopt;
    }

    DovanSetDurationIntent duration;

private:
    static constexpr std::array units{std::pair{"hours", &DovanSetDurationIntent::hours},
                                      std::pair{"minutes", &DovanSetDurationIntent::minutes},
                                      std::pair{"seconds", &DovanSetDurationIntent::seconds}};
};

Command parseOpenPane(const QStringList& arguments)
{
    if (arguments.size() > 2)
        return unexpected(arguments[2]);
    if (const auto pane = paneWithID(arguments.value(1)))
        return DovanOpenPaneIntent{*pane};
    return UsageError{QObject::tr("The pane must be one of: %1.").arg(paneChoices())};
}

Command parseSetDuration(const QStringList& arguments)
{
    DurationParser parser;
    auto error = parser.read(arguments, 1);
    if (!error)
        error = parser.readPreset(parser.positionalArguments().value(0));
    if (!error)
        error = parser.checkTime();
    return error ? Command(*error) : parser.duration;
}

Command parseFocusFilter(const QStringList& arguments)
{
    const QCommandLineOption activate("activate");
    const QCommandLineOption noDeactivate("no-deactivate");
    const QCommandLineOption preset("preset", {}, "PRESET");
    DurationParser parser({activate, noDeactivate, preset});
    auto error = parser.read(arguments, 0);
    if (!error && parser.isSet(preset))
        error = parser.readPreset(parser.value(preset));
    if (!error && !parser.isSet(activate)) {
        // Only the run at a focus mode's beginning reads them, so here they would be dropped unsaid.
        if (parser.isSet(preset) || parser.hasTime())
            error = UsageError{QObject::tr("--preset and the time count only with --activate.")};
        else if (parser.isSet(noDeactivate))
            error = UsageError{QObject::tr("Without --activate, --no-deactivate leaves nothing to do.")};
    }
    if (!error)
        error = parser.checkTime();
    if (error)
        return *error;
    return DovanFocusFilterIntent{parser.isSet(activate), !parser.isSet(noDeactivate), parser.duration};
}

Command parseCloudSignIn(QStringList arguments)
{
    const bool takesExistingKey = arguments.removeOne("--existing-key");
    if (arguments.size() != 2 || arguments[1].startsWith("--"))
        return UsageError{QObject::tr("Signing in takes an address and a user name.")};
    const QUrl server(arguments[0]);
    if (!platform::CloudAccount::isAcceptableServer(server)) {
        return UsageError{QObject::tr("The address must start with https:// (or http:// for this computer), "
                                      "and hold no user name, password or query.")};
    }
    if (arguments[1].isEmpty() || arguments[1].contains(':'))
        return UsageError{QObject::tr("The user name can neither be empty nor hold a colon.")};
    return CloudCommand{CloudCommand::Verb::signIn, server, arguments[1], takesExistingKey};
}

Command parseCloud(const QStringList& arguments)
{
    const QString verb = arguments.value(1);
    if (verb == "sign-in")
        return parseCloudSignIn(arguments.mid(2));
    if (verb != "show-key" && verb != "sign-out")
        return UsageError{QObject::tr("The cloud commands are sign-in, show-key and sign-out.")};
    if (arguments.size() > 2)
        return unexpected(arguments[2]);
    return CloudCommand{verb == "show-key" ? CloudCommand::Verb::showKey : CloudCommand::Verb::signOut};
}

std::optional<Command> commandWithoutArguments(const QString& name)
{
    if (name == "--version")
        return VersionCommand();
    if (name == serviceOption)
        return LaunchCommand{.isService = true};
    if (const auto intent = plainIntentNamed(name))
        return *intent;
    return std::nullopt;
}

} // namespace

Command parseCommandLine(const QStringList& arguments)
{
    if (arguments.contains("--help") || arguments.contains("-h"))
        return HelpCommand();
    if (std::ranges::all_of(arguments, looksLikeLink))
        return LaunchCommand{arguments};

    const auto& name = arguments.first();
    if (const auto command = commandWithoutArguments(name))
        return arguments.size() == 1 ? *command : unexpected(arguments[1]);
    if (name == "open-pane")
        return parseOpenPane(arguments);
    if (name == "set-duration")
        return parseSetDuration(arguments);
    if (name == "focus-filter")
        return parseFocusFilter(arguments);
    if (name == "cloud")
        return parseCloud(arguments);
    return UsageError{QObject::tr("%1 is neither a command nor a link.")
                          .arg(quoted(*std::ranges::find_if_not(arguments, looksLikeLink)))};
}

QString helpText()
{
    constexpr int commandWidth = 30;
    QString shortcuts;
    for (const auto& shortcut : dovanAppShortcuts()) {
        const QString usage = "  " + shortcut.command + ' ' + shortcut.parameters;
        shortcuts += usage.leftJustified(commandWidth - 1) + ' ' + shortcut.summary + '\n';
    }
    return QObject::tr(R"(Dovan keeps the computer awake.

Usage:
  dovan                       start Dovan, or show the settings of the one that runs
  dovan URL...                follow links such as dovan://activate, starting Dovan if need be
  dovan COMMAND
  dovan --help | --version

Commands:
%1  focus-filter [--activate] [--no-deactivate] [--preset PRESET] [TIME]
                              For a focus mode: run it with --activate when the mode begins,
                              to keep awake for the preset (indefinitely without one), and
                              without when it ends, to stop
  cloud sign-in URL USER [--existing-key]
                              Relay for distant companions through this WebDAV folder. The
                              password, then the key, is asked for or read from standard input
  cloud show-key              Print the account key that companions need
  cloud sign-out              Forget the WebDAV password and the account key

PANE    %2
PRESET  %3
TIME    [--hours N] [--minutes N] [--seconds N], for the custom preset only, up to 24 hours

Links:
  dovan://activate, dovan://deactivate, dovan://toggle, dovan://PANE
  dovan://duration?preset=PRESET[&hours=N&minutes=N&seconds=N]
  dovan://charger?enabled=BOOL, dovan://charger-deactivate?enabled=BOOL
  dovan://deep-awake-enabled?enabled=BOOL, dovan://closed-lid?enabled=BOOL
                              BOOL is true or false. dovan:// alone opens the settings; so does
                              a link that Dovan does not know, and the command then says so
                              and exits 2. "man dovan" tells more.

Exit status: 0 on success, 1 when the request failed, 2 on bad usage, with a line
on standard error that says why.
)")
        .arg(shortcuts, paneChoices(), presetChoices());
}

} // namespace dovan
