/*
 * Wraps a handler so that the host's callback hears of the interaction before it is carried out;
 * either function may be empty.
 */
#include "Quillox/catalog/model/AppInfoConfiguration.h"

namespace quillox {

std::function<void()> AppInfoConfiguration::reporting(const AppInfoInteraction& interaction,
                                                      std::function<void()> carryOut) const
{
    // Everything is held by value, so the handler can outlive the configuration and does not see
    // later changes to it.
    return [report = onInteraction, interaction, carryOut = std::move(carryOut)] {
        if (report)
            report(interaction);
        if (carryOut)
            carryOut();
    };
}

std::function<void()> AppInfoConfiguration::reporting(const AppInfoAction& action) const
{
    return reporting({AppInfoInteraction::Kind::activeAction, activeAppID, action.id}, action.action);
}

} // namespace quillox
