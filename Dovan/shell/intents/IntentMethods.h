// The intents as methods on the session bus and as actions of the desktop entry.
#pragma once

#include "Dovan/shell/intents/DovanIntents.h"
#include "Dovan/shell/intents/Queries.h"
#include "Platform/instance/InstanceService.h"

namespace dovan {

/// Each answers the intent's value where it has one, else its dialog.
QList<platform::InstanceService::Method> intentMethods(const std::function<IntentResult(const DovanIntent&)>& perform);

/// The intent that a command or a desktop action names, among those that take no parameters.
std::optional<DovanIntent> plainIntentNamed(const QString& name);

} // namespace dovan
