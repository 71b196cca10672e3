/*
 * Turns a link into a route, and explains separately what is wrong with one. The link's first word
 * picks a pane or a command, and the query items supply the command's values. Parsing is lenient
 * and silent: an unknown word opens the settings, and unusable times are skipped. The fault check
 * therefore parses the link again and looks for what the parser passed over, so the two must
 * change together.
 */
#include "Dovan/engine/routes/DeepLinkManager.h"

#include "Dovan/engine/routes/DovanPaneEntity.h"
#include "DovanDirectControls/DovanDurationPreset.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace dovan {
namespace {

using QueryItems = QList<std::pair<QString, QString>>;

// The word must be in lower case, since it is compared with a token that has been lowered.
struct Command {
    const char* word;
    DeepLinkAction action;
    bool needsBoolean = false;
};

// Several words may share an action. Panes are looked up first, so a word that is also a pane's
// token would open the pane.
constexpr auto commands = std::to_array<Command>({
    {"activate", DeepLinkAction::activate},
    {"deactivate", DeepLinkAction::deactivate},
    {"toggle", DeepLinkAction::toggle},
    {"state", DeepLinkAction::getState},
    {"get-state", DeepLinkAction::getState},
    {"remaining", DeepLinkAction::getRemainingTime},
    {"remaining-time", DeepLinkAction::getRemainingTime},
    {"get-remaining", DeepLinkAction::getRemainingTime},
    {"duration", DeepLinkAction::setDuration},
    {"interval", DeepLinkAction::setDuration},
    {"charger-activate", DeepLinkAction::setChargerActivate, true},
    {"charger", DeepLinkAction::setChargerActivate, true},
    {"charger-deactivate", DeepLinkAction::setChargerDeactivate, true},
    {"deep-awake-enabled", DeepLinkAction::setDeepControl, true},
    {"deep-awake-toggle", DeepLinkAction::setDeepControl, true},
    {"closed-lid", DeepLinkAction::setClosedLidMode, true},
    {"closed-lid-enabled", DeepLinkAction::setClosedLidMode, true},
    {"closed-lid-mode", DeepLinkAction::setClosedLidMode, true},
});

bool isOneOf(const QString& text, const QStringList& words)
{
    return words.contains(text);
}

QString tokenOf(const QUrl& url)
{
    if (url.scheme() == "dovan" && !url.host().isEmpty())
        return url.host().toLower();
    return url.path().split('/', Qt::SkipEmptyParts).value(0).toLower();
}

/// With the names in lower case.
QueryItems itemsOf(const QUrl& url)
{
    auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (auto& item : items)
        item.first = item.first.toLower();
    return items;
}

/// Stricter than Qt, which lets white space surround a number.
std::optional<qint64> decimalInteger(const QString& text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern("[+-]?[0-9]+"));
    bool fits = false;
    const qint64 number = text.toLongLong(&fits);
    // The conversion rejects empty text and numbers beyond 64 bits, the pattern rejects
    // surrounding space. So "+5" is read as 5, and " 5" is refused.
    return fits && form.match(text).hasMatch() ? std::optional(number) : std::nullopt;
}

// The first readable value wins, and unreadable ones are passed over: enabled=maybe&on=1 gives
// true.
std::optional<bool> booleanIn(const QueryItems& items)
{
    for (const auto& [name, value] : items) {
        if (!isOneOf(name, {"enabled", "value", "on"}))
            continue;
        const auto word = value.trimmed().toLower();
        if (isOneOf(word, {"1", "true", "yes", "on"}))
            return true;
        if (isOneOf(word, {"0", "false", "no", "off"}))
            return false;
    }
    return std::nullopt;
}

/// The preset's identifier, and its longer spellings: "5min", "4hours", "forever".
QStringList wordsFor(const DurationPresetInfo& info)
{
    const QString identifier = info.deepLinkIdentifier;
    switch (info.preset) {
    case DovanDurationPreset::custom: return {identifier};
    case DovanDurationPreset::indefinite: return {identifier, "infinite", "forever"};
    case DovanDurationPreset::oneHour: return {identifier, "1hr", "1hour"};
    default:
        // Relies on the remaining identifiers being a number and a one-letter unit: "5m" is cut to
        // "5", from which "5min" is built.
        const auto number = identifier.chopped(1);
        if (identifier.endsWith('h'))
            return {identifier, number + "hr", number + "hours"};
        return {identifier, number + "min", number + "mins", number + "minutes"};
    }
}

// The last match wins, unlike in booleanIn: with two valid presets in a link, the later one
// counts. An item that matches no preset leaves the earlier choice standing.
std::optional<int> indexIn(const QueryItems& items)
{
    std::optional<int> index;
    for (const auto& [name, value] : items) {
        const auto word = value.trimmed().toLower();
        for (const auto& info : durationPresets) {
            const bool isNamed = isOneOf(name, {"preset", "interval"}) && isOneOf(word, wordsFor(info));
            // An unreadable index is an empty optional, which equals no preset's index.
            if (isNamed || (name == "index" && decimalInteger(word) == intervalIndex(info.preset)))
                index = intervalIndex(info.preset);
        }
    }
    return index;
}

// The last positive number wins, under the singular or the plural name: hours=2&hour=3 gives 3,
// and hours=2&hours=0 stays 2. Zero also stands for a missing or unreadable amount.
qint64 amountIn(const QueryItems& items, const QString& unit)
{
    qint64 amount = 0;
    for (const auto& [name, value] : items) {
        // An empty optional compares as less than 0, so unreadable text fails the first test and
        // is never dereferenced.
        if (const auto number = decimalInteger(value); number > 0 && isOneOf(name, {unit, unit + 's'}))
            amount = *number;
    }
    return amount;
}

/// What the parser silently makes of a duration's time, which a person who typed it would want to hear.
std::optional<DeepLinkManager::LinkFault> timeFault(const QueryItems& items, const DeepLinkRoute& route)
{
    using LinkFault = DeepLinkManager::LinkFault;
    // Tells a link without time items, which has no fault here, from one whose times have to be
    // judged.
    bool isGiven = false;
    for (const auto& [name, value] : items) {
        if (!isOneOf(name, {"hour", "hours", "minute", "minutes", "second", "seconds"}))
            continue;
        const auto number = decimalInteger(value);
        // Zero is accepted here though amountIn skips it; whether the whole is long enough is
        // tested below.
        if (!number || *number < 0)
            return LinkFault::unreadableTime;
        isGiven = true;
    }
    if (!isGiven)
        return std::nullopt;
    if (route.intervalIndex != customIntervalIndex)
        return LinkFault::timeWithoutCustom;
    // Parts that add up beyond 64 bits leave no duration, as zero does.
    if (!route.durationSeconds || !isAllowedCustomDuration(*route.durationSeconds))
        return LinkFault::customTimeOutOfRange;
    return std::nullopt;
}

// Nothing when a known command lacks the value it needs, which is different from an unknown word.
// Commands that need no value ignore the query items.
std::optional<DeepLinkRoute> routeFor(const Command& command, const QueryItems& items)
{
    DeepLinkRoute route{command.action};
    if (command.needsBoolean) {
        route.boolValue = booleanIn(items);
        if (!route.boolValue)
            return std::nullopt;
    } else if (command.action == DeepLinkAction::setDuration) {
        route.intervalIndex = indexIn(items);
        if (!route.intervalIndex)
            return std::nullopt;
        // Only the custom preset takes a time: preset=custom&hours=1&minutes=30 passes on 1, 30
        // and 0. With another preset the same items are left unread.
        if (route.intervalIndex == customIntervalIndex) {
            route.durationSeconds =
                customDurationSeconds(amountIn(items, "hour"), amountIn(items, "minute"), amountIn(items, "second"));
        }
    }
    return route;
}

} // namespace

std::optional<DeepLinkRoute> DeepLinkManager::routeForURL(const QUrl& url)
{
    if (!url.isValid() || !isOneOf(url.scheme(), {"dovan", "https", "http"}))
        return std::nullopt;

    const auto token = tokenOf(url);
    for (const auto& pane : dovanPanes) {
        // A token with hyphens also matches when written without them.
        if (isOneOf(token, {pane.id, pane.deepLinkToken, QString(pane.deepLinkToken).remove('-')}))
            return DeepLinkRoute{DeepLinkAction::openPane, pane.title};
    }
    for (const auto& command : commands) {
        if (token == command.word)
            return routeFor(command, itemsOf(url));
    }
    return DeepLinkRoute{DeepLinkAction::openSettings};
}

// Empty when there is nothing to tell the user. A fault does not mean that the link was ignored:
// unknown words and unused times still give a route.
std::optional<DeepLinkManager::LinkFault> DeepLinkManager::faultOf(const QUrl& url)
{
    const auto route = routeForURL(url);
    if (!route) {
        // A missing route has three possible causes. Once the scheme is ruled out, the word tells
        // a missing duration from a missing switch value, so a new word for setDuration in the
        // command table has to be added here as well.
        if (!url.isValid() || !isOneOf(url.scheme(), {"dovan", "https", "http"}))
            return LinkFault::notDovanLink;
        return isOneOf(tokenOf(url), {"duration", "interval"}) ? LinkFault::noDuration : LinkFault::noSwitchValue;
    }
    if (route->action == DeepLinkAction::openSettings)
        return url.scheme() == "dovan" && tokenOf(url).isEmpty() ? std::nullopt : std::optional(LinkFault::unknownWord);
    if (route->action == DeepLinkAction::setDuration)
        return timeFault(itemsOf(url), *route);
    if (route->action == DeepLinkAction::getState || route->action == DeepLinkAction::getRemainingTime)
        return LinkFault::query;
    return std::nullopt;
}

QString DeepLinkManager::description(DeepLinkManager::LinkFault fault)
{
    switch (fault) {
    case LinkFault::notDovanLink: return QObject::tr("Dovan follows only dovan://, https:// and http:// links.");
    case LinkFault::noDuration: {
        QStringList presets;
        // Listed from the same table that the parser matches against, so the advice follows
        // changes to the presets.
        for (const auto& info : durationPresets)
            presets.append(info.deepLinkIdentifier);
        return QObject::tr("A duration needs preset= one of %1, or index= 0 to 9.").arg(presets.join(", "));
    }
    case LinkFault::noSwitchValue: return QObject::tr("The link needs enabled=true or enabled=false.");
    case LinkFault::timeWithoutCustom:
        return QObject::tr("hours=, minutes= and seconds= count only for preset=custom.");
    case LinkFault::unreadableTime: return QObject::tr("hours=, minutes= and seconds= take whole numbers from 0 up.");
    case LinkFault::customTimeOutOfRange:
        return QObject::tr("A custom time runs from 1 second to %1 hours.").arg(maximumCustomHours);
    case LinkFault::query:
        return QObject::tr("A link cannot print an answer: \"dovan get-state\" and \"dovan get-remaining\" do.");
    case LinkFault::unknownWord:
        return QObject::tr("Dovan has no such link, so it opened its settings instead. \"man dovan\" lists the links.");
    }
    return {};
}

// The name must match exactly, including case. A missing name, or one outside these three, counts
// as an ordinary deep link.
ActionSource DeepLinkManager::sourceForURL(const QUrl& url)
{
    const auto named = QUrlQuery(url).queryItemValue("source", QUrl::FullyDecoded);
    for (const auto source : {ActionSource::controlCenter, ActionSource::appShortcut, ActionSource::focusFilter}) {
        if (named == sourceName(source))
            return source;
    }
    return ActionSource::deepLink;
}

} // namespace dovan
