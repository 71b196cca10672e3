#include "Dovan/shell/intents/DovanIntents.h"

#include "Dovan/shell/intents/Queries.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace dovan {
namespace {

using Failure = std::optional<DovanIntentError>;

class Performer {
    Q_DECLARE_TR_FUNCTIONS(DovanIntents)

public:
    Performer(DovanActionManager& router, const LinkOpener& openLink)
        : m_router(router)
        , m_openLink(openLink)
    {
    }

    IntentResult operator()(DovanActivateIntent) { return finish(setActive(true), tr("Dovan activated")); }
    IntentResult operator()(DovanDeactivateIntent) { return finish(setActive(false), tr("Dovan deactivated")); }
    IntentResult operator()(DovanToggleIntent)
    {
        return finish(send({DeepLinkAction::toggle}, "toggle"), tr("Dovan toggled"));
    }

    IntentResult operator()(const DovanOpenPaneIntent& intent)
    {
        return finish(send({DeepLinkAction::openPane, intent.pane.title}, intent.pane.deepLinkToken),
                      tr("Opened Dovan %1").arg(intent.pane.title));
    }

    IntentResult operator()(const DovanSetDurationIntent& intent)
    {
        return finish(setDuration(intent), tr("Dovan duration updated"));
    }

    IntentResult operator()(DovanGetStateIntent)
    {
        signalActionInvoked(DeepLinkAction::getState, m_source);
        return {tr("Fetched Dovan state"), m_router.getStateDescription().value_or(unavailableAnswer)};
    }

    IntentResult operator()(DovanGetRemainingTimeIntent)
    {
        signalActionInvoked(DeepLinkAction::getRemainingTime, m_source);
        return {tr("Fetched remaining time"), m_router.getRemainingTimeDescription().value_or(unavailableAnswer)};
    }

    IntentResult operator()(const DovanFocusFilterIntent& intent)
    {
        m_source = ActionSource::focusFilter;
        if (!intent.activateWhenFocusTurnsOn)
            return {.error = intent.deactivateWhenFocusTurnsOff ? setActive(false) : std::nullopt};
        const auto failure = setDuration(intent.duration);
        return {.error = failure ? failure : setActive(true)};
    }

private:
    static IntentResult finish(Failure failure, const QString& dialog)
    {
        return failure ? IntentResult{.error = failure} : IntentResult{dialog};
    }

    Failure setActive(bool isActive)
    {
        return isActive ? send({DeepLinkAction::activate}, "activate")
                        : send({DeepLinkAction::deactivate}, "deactivate");
    }

    Failure setDuration(const DovanSetDurationIntent& intent)
    {
        DeepLinkRoute route{.action = DeepLinkAction::setDuration, .intervalIndex = intervalIndex(intent.preset)};
        if (intent.preset == DovanDurationPreset::custom)
            route.durationSeconds = customDurationSeconds(intent.hours, intent.minutes, intent.seconds);
        return send(route, "duration");
    }

    Failure send(const DeepLinkRoute& route, const QString& path)
    {
        return m_router.execute(route, m_source) ? std::nullopt : openIntentDeepLink(route, path);
    }

    Failure openIntentDeepLink(const DeepLinkRoute& route, const QString& path)
    {
        QUrlQuery query{{"source", sourceName(m_source)}};
        if (route.intervalIndex)
            query.addQueryItem("preset", durationPresetIdentifier(*route.intervalIndex));
        if (route.durationSeconds)
            query.addQueryItem("seconds", QString::number(*route.durationSeconds));
        QUrl url("dovan://" + path);
        url.setQuery(query);
        if (!url.isValid())
            return DovanIntentError::invalidURL;
        return m_openLink(url) ? Failure() : DovanIntentError::openFailed;
    }

    DovanActionManager& m_router;
    const LinkOpener& m_openLink;
    ActionSource m_source = ActionSource::appShortcut;
};

} // namespace

QString description(DovanIntentError error)
{
    return error == DovanIntentError::invalidURL ? QObject::tr("Could not build Dovan deep link URL.")
                                                 : QObject::tr("Could not open Dovan deep link URL.");
}

std::optional<QString> timeFault(const DovanSetDurationIntent& duration, bool isTimeGiven)
{
    if (!isTimeGiven)
        return std::nullopt;
    if (duration.preset != DovanDurationPreset::custom)
        return QObject::tr("Hours, minutes and seconds count only for the custom preset.");
    if (std::min({duration.hours, duration.minutes, duration.seconds}) < 0)
        return QObject::tr("Hours, minutes and seconds are whole numbers from 0 up.");
    const auto total = customDurationSeconds(duration.hours, duration.minutes, duration.seconds);
    if (duration.hours == 0 && duration.minutes == 0 && duration.seconds == 0)
        return QObject::tr("The custom time must be at least one second.");
    if (!total || !isAllowedCustomDuration(*total))
        return QObject::tr("The custom time can be at most %1 hours.").arg(maximumCustomHours);
    return std::nullopt;
}

IntentResult perform(const DovanIntent& intent, DovanActionManager& router, const LinkOpener& openLink)
{
    return std::visit(Performer(router, openLink), intent);
}

} // namespace dovan
