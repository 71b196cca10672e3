#include "Dovan/companion/nearby/CompanionBridgeBootstrapper.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"

namespace dovan {

CompanionBridgeBootstrapper::CompanionBridgeBootstrapper(CompanionBridgeServices services, DovanEngine& engine)
    : m_services(std::move(services))
    , m_engine(engine)
{
    m_lastRelayPublish.finish(true);
}

CompanionBridgeBootstrapper::~CompanionBridgeBootstrapper()
{
    stopService();
}

void CompanionBridgeBootstrapper::startIfEnabled()
{
    if (m_services.defaults.boolean(keys::companionSetupEnabled))
        startService();
}

void CompanionBridgeBootstrapper::setSetupEnabled(bool isEnabled)
{
    const bool wasEnabled = m_services.defaults.boolean(keys::companionSetupEnabled);
    m_services.defaults.set(keys::companionSetupEnabled, isEnabled);
    if (isEnabled != wasEnabled)
        DovanTelemetryBridge::signalEvent("companion_setup_changed", {{"value", isEnabled ? "enabled" : "disabled"}});
    if (isEnabled) {
        startService();
        return;
    }
    // Pairing starts afresh when the switch comes on again.
    forgetAllPeers();
    stop();
}

void CompanionBridgeBootstrapper::stop()
{
    stopService();
    clearStatus();
}

void CompanionBridgeBootstrapper::forgetAllPeers()
{
    if (m_service)
        m_service->forgetAllPeers();
    else
        m_services.pairings.forgetAll();
}

void CompanionBridgeBootstrapper::handleRemoteNotification(const QVariantMap& userInfo)
{
    if (m_service)
        m_service->cloudRelay().handleRemoteNotification(userInfo);
}

void CompanionBridgeBootstrapper::startService()
{
    if (m_service)
        return;
    m_source = std::make_unique<DovanCompanionSource>(m_engine);
    m_service = std::make_unique<CompanionConnectivityService>(m_services, m_source.get());
    const CompanionConnectivityService* service = m_service.get();
    // A report that is under way when the service stops must not outlive it.
    connect(service, &CompanionConnectivityService::connectedPeerCountChanged, this, [this, service](qint64 count) {
        if (m_service.get() != service)
            return;
        m_connectedPeerCount = count;
        emit statusDidChange();
    });
    connect(service, &CompanionConnectivityService::advertisingErrorChanged, this,
            [this, service](const QString& message) {
                if (m_service.get() != service)
                    return;
                m_lastErrorMessage = message.isEmpty() ? std::nullopt : std::optional(message);
                emit statusDidChange();
            });
    connect(service, &CompanionConnectivityService::cloudRelayStatusChanged, this,
            [this, service](bool isReady, const QString& message) {
                if (m_service.get() != service)
                    return;
                if (std::exchange(m_cloudRelayReady, isReady) != isReady)
                    DovanTelemetryBridge::signalEvent("companion_cloud_relay_state_changed",
                                                      {{"state", isReady ? "ready" : "unavailable"}});
                m_cloudRelayStatusMessage = message;
                emit statusDidChange();
            });
    m_service->start();
    emit statusDidChange();
}

void CompanionBridgeBootstrapper::stopService()
{
    auto service = std::move(m_service);
    auto source = std::move(m_source);
    if (service) {
        service->disconnect(this);
        service->stop();
        m_lastRelayPublish = service->cloudRelay().lastPublish();
    }
}

void CompanionBridgeBootstrapper::clearStatus()
{
    m_connectedPeerCount = 0;
    m_lastErrorMessage.reset();
    m_cloudRelayReady = false;
    m_cloudRelayStatusMessage.clear();
    emit statusDidChange();
}

} // namespace dovan
