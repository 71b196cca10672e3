// The one switch through which the rest of Dovan turns the companion bridge on and off, and reads its status.
#pragma once

#include "Dovan/companion/DovanCompanionSource.h"
#include "Dovan/companion/nearby/CompanionConnectivityService.h"
#include "Platform/events/SharedInstance.h"

namespace dovan {

class CompanionBridgeBootstrapper : public QObject, public platform::SharedInstance<CompanionBridgeBootstrapper> {
    Q_OBJECT

public:
    /// Starts nothing. The services must outlive it.
    CompanionBridgeBootstrapper(CompanionBridgeServices services, DovanEngine& engine);
    ~CompanionBridgeBootstrapper() override;

    /// At launch: starts the bridge when the user has set it up.
    void startIfEnabled();
    /// The user's switch. Off forgets every trusted companion, whether or not the keychain can be written.
    void setSetupEnabled(bool isEnabled);
    void stop();
    bool isRunning() const { return m_service != nullptr; }
    void forgetAllPeers();

    // What the running bridge last reported; the initial values while it is stopped.
    qint64 connectedPeerCount() const { return m_connectedPeerCount; }
    std::optional<QString> lastErrorMessage() const { return m_lastErrorMessage; }
    bool cloudRelayReady() const { return m_cloudRelayReady; }
    /// Empty until the relay reports.
    QString cloudRelayStatusMessage() const { return m_cloudRelayStatusMessage; }

    /// A push about the cloud mailbox. Dropped while stopped.
    void handleRemoteNotification(const QVariantMap& userInfo);
    /// Finishes once the relay's last record, written as the bridge stopped, has been saved or has failed.
    platform::Completion<bool> lastRelayPublish() const { return m_lastRelayPublish; }

    /// Null while stopped.
    CompanionConnectivityService* service() const { return m_service.get(); }

signals:
    /// Re-read every value above.
    void statusDidChange();

private:
    void startService();
    void stopService();
    void clearStatus();

    const CompanionBridgeServices m_services;
    DovanEngine& m_engine;
    std::unique_ptr<DovanCompanionSource> m_source;
    std::unique_ptr<CompanionConnectivityService> m_service;
    qint64 m_connectedPeerCount = 0;
    std::optional<QString> m_lastErrorMessage;
    bool m_cloudRelayReady = false;
    QString m_cloudRelayStatusMessage;
    platform::Completion<bool> m_lastRelayPublish;
};

} // namespace dovan
