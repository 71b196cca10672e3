/*
 * Hands signals from a static call to the sink of the bridge made last.
 */
#include "Dovan/engine/analytics/DovanTelemetryBridge.h"

namespace dovan {
namespace {
DovanTelemetryBridge* configuredBridge = nullptr;
}

DovanTelemetryBridge::DovanTelemetryBridge(Sink sink)
    : m_sink(std::move(sink))
{
    configuredBridge = this;
}

DovanTelemetryBridge::~DovanTelemetryBridge()
{
    // A newer bridge may have taken the place, and the end of an older one must not disconnect it.
    if (configuredBridge == this)
        configuredBridge = nullptr;
}

void DovanTelemetryBridge::signalEvent(const QString& name, const SignalParameters& parameters)
{
    if (configuredBridge && !name.isEmpty())
        configuredBridge->m_sink(name, parameters);
}

} // namespace dovan
