// Applies what the settings window announces to the running engine and the status item.
#pragma once

#include "Dovan/shell/DovanActionExecutor.h"
#include "Dovan/shell/DovanStatusItemController.h"

namespace dovan {

/// The observers last as long as the executor. A notification whose value is not a number is ignored.
void registerSettingObservers(DovanEngine& engine, DovanActionExecutor& executor,
                              DovanStatusItemController& statusItem);

} // namespace dovan
