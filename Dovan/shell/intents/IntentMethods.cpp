/*
 * Turns each call on the bus into a DovanIntent, hands it to the given perform function and folds
 * the result into one Answer. A pane or a duration is checked first, and a refusal goes back
 * without perform being run. plainIntentNamed only looks up an intent by its word and leaves
 * running it to the caller.
 */
#include "Dovan/shell/intents/IntentMethods.h"

#include <map>

namespace dovan {
namespace {

using Answer = platform::InstanceService::Answer;
using Method = platform::InstanceService::Method;

using DurationOrRefusal = std::variant<DovanSetDurationIntent, Answer>;

/// From a preset's name followed by hours, minutes and seconds, or why the command line would refuse them.
/// Zeros are all that the bus has for no time, so the custom preset with zeros keeps the custom time that is stored,
/// as the command line's custom preset without a time does.
DurationOrRefusal durationIn(const QVariantList& arguments)
{
    const auto preset = presetNamed(arguments[0].toString());
    if (!preset)
        return Answer{"There is no such preset.", true};
    const DovanSetDurationIntent duration{*preset, arguments[1].toLongLong(), arguments[2].toLongLong(),
                                          arguments[3].toLongLong()};
    // A negative number counts as given too, so 0, -5, 0 reaches timeFault as a time and is not
    // mistaken for the zeros that mean none.
    const bool isTimeGiven = duration.hours != 0 || duration.minutes != 0 || duration.seconds != 0;
    if (const auto fault = timeFault(duration, isTimeGiven))
        return Answer{*fault, true};
    return duration;
}

} // namespace

QList<Method> intentMethods(const std::function<IntentResult(const DovanIntent&)>& perform)
{
    // Captures a copy of perform, because the methods returned here are called after the reference
    // parameter has gone.
    const auto answer = [perform](const DovanIntent& intent) {
        const auto result = perform(intent);
        // An error wins over a value, and a value over the dialog. A value that is present but
        // empty is still the answer.
        return result.error ? Answer{description(*result.error), true} : Answer{result.value.value_or(result.dialog)};
    };
    const auto plain = [answer](const QString& name, const DovanIntent& intent) {
        return Method{name, {}, [answer, intent](const QVariantList&) { return answer(intent); }};
    };

    const auto openPane = [answer](const QVariantList& arguments) {
        const auto pane = paneWithID(arguments[0].toString());
        return pane ? answer(DovanOpenPaneIntent{*pane}) : Answer{"There is no such pane.", true};
    };
    const auto setDuration = [answer](const QVariantList& arguments) {
        const auto duration = durationIn(arguments);
        const auto* refusal = std::get_if<Answer>(&duration);
        return refusal ? *refusal : answer(std::get<DovanSetDurationIntent>(duration));
    };
    const auto focusFilter = [answer](const QVariantList& arguments) {
        // An empty preset name gives a default DurationOrRefusal, which holds the variant's first
        // alternative: a duration with the indefinite preset. Swapping the alternatives would turn
        // it into a refusal. Otherwise mid(2) drops the two booleans, so that arguments 2 to 5
        // become the 0 to 3 that durationIn reads.
        const auto duration = arguments[2].toString().isEmpty() ? DurationOrRefusal() : durationIn(arguments.mid(2));
        const auto* refusal = std::get_if<Answer>(&duration);
        return refusal ? *refusal
                       : answer(DovanFocusFilterIntent{arguments[0].toBool(), arguments[1].toBool(),
                                                       std::get<DovanSetDurationIntent>(duration)});
    };

    using Parameters = decltype(Method::parameters);
    // The closures read their arguments by position, so this order must match the indexes in
    // durationIn.
    const Parameters duration{{"s", "preset"}, {"x", "hours"}, {"x", "minutes"}, {"x", "seconds"}};
    return {
        plain("Activate", DovanActivateIntent()),
        plain("Deactivate", DovanDeactivateIntent()),
        plain("Toggle", DovanToggleIntent()),
        {"OpenPane", {{"s", "pane"}}, openPane},
        {"SetDuration", duration, setDuration},
        plain(getStateMethod, DovanGetStateIntent()),
        plain(getRemainingTimeMethod, DovanGetRemainingTimeIntent()),
        {"FocusFilter", Parameters{{"b", "activate"}, {"b", "deactivate"}} + duration, focusFilter},
    };
}

std::optional<DovanIntent> plainIntentNamed(const QString& name)
{
    // Case counts in the lookup: "toggle" is found, "Toggle" is not and gives no intent.
    const std::map<QString, DovanIntent> intents{{"activate", DovanActivateIntent()},
                                                 {"deactivate", DovanDeactivateIntent()},
                                                 {"toggle", DovanToggleIntent()},
                                                 {"get-state", DovanGetStateIntent()},
                                                 {"get-remaining", DovanGetRemainingTimeIntent()}};
    return intents.contains(name) ? std::optional(intents.at(name)) : std::nullopt;
}

} // namespace dovan
