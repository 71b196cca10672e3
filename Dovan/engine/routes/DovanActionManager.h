// The router through which links, intents and the global shortcut ask Dovan to act.
#pragma once

#include "Dovan/engine/routes/DeepLinkRoute.h"
#include "Dovan/engine/routes/DovanActionExecuting.h"

namespace dovan {

class DovanActionManager {
public:
    /// Null until launch has finished.
    DovanActionExecuting* executor() const { return m_executor; }
    void setExecutor(DovanActionExecuting* executor) { m_executor = executor; }

    /// False, and nothing done, without an executor or when the route lacks its value.
    bool execute(const DeepLinkRoute& route, ActionSource source);

    std::optional<QString> getStateDescription() const;
    std::optional<QString> getRemainingTimeDescription() const;

private:
    DovanActionExecuting* m_executor = nullptr;
};

} // namespace dovan
