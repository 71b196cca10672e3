#include "Dovan/engine/routes/DovanActionManager.h"

#include <QClipboard>
#include <QGuiApplication>

namespace dovan {
namespace {

bool run(const DeepLinkRoute& route, DovanActionExecuting& executor)
{
    const auto switchWith = [&](void (DovanActionExecuting::*setter)(bool)) {
        if (route.boolValue)
            (executor.*setter)(*route.boolValue);
        return route.boolValue.has_value();
    };
    const auto becomeActive = [&](bool isActive) {
        if (executor.dovanIsActive() != isActive)
            executor.dovanSetActive(isActive);
        return true;
    };
    const auto copy = [](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        return true;
    };

    switch (route.action) {
    case DeepLinkAction::openSettings: executor.dovanOpenSettings({}); return true;
    case DeepLinkAction::openPane:
        if (route.paneRawValue)
            executor.dovanOpenSettings(*route.paneRawValue);
        return route.paneRawValue.has_value();
    case DeepLinkAction::activate: return becomeActive(true);
    case DeepLinkAction::deactivate: return becomeActive(false);
    case DeepLinkAction::toggle: return becomeActive(!executor.dovanIsActive());
    case DeepLinkAction::setDuration:
        if (route.intervalIndex)
            executor.dovanSelectInterval(*route.intervalIndex, route.durationSeconds);
        return route.intervalIndex.has_value();
    case DeepLinkAction::setChargerActivate: return switchWith(&DovanActionExecuting::dovanSetChargerActivateEnabled);
    case DeepLinkAction::setChargerDeactivate:
        return switchWith(&DovanActionExecuting::dovanSetChargerDeactivateEnabled);
    case DeepLinkAction::setDeepControl: return switchWith(&DovanActionExecuting::dovanSetDeepAwakeEnabled);
    case DeepLinkAction::setClosedLidMode: return switchWith(&DovanActionExecuting::dovanSetClosedLidEnabled);
    case DeepLinkAction::getState: return copy(executor.dovanStateDescription());
    case DeepLinkAction::getRemainingTime: return copy(executor.dovanRemainingTimeDescription());
    }
    return false;
}

} // namespace

bool DovanActionManager::execute(const DeepLinkRoute& route, ActionSource source)
{
    if (!m_executor)
        return false;
    signalActionInvoked(route.action, source);
    return run(route, *m_executor);
}

std::optional<QString> DovanActionManager::getStateDescription() const
{
    return m_executor ? std::optional(m_executor->dovanStateDescription()) : std::nullopt;
}

std::optional<QString> DovanActionManager::getRemainingTimeDescription() const
{
    return m_executor ? std::optional(m_executor->dovanRemainingTimeDescription()) : std::nullopt;
}

} // namespace dovan
