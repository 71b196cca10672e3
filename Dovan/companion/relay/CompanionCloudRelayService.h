// The cloud relay: companions that are not nearby read this computer's status and send it commands through the
// user's own cloud store.
#pragma once

#include "Dovan/companion/CompanionCommandExecution.h"
#include "Dovan/companion/CompanionStatusProvider.h"
#include "Dovan/companion/relay/CompanionCloudRelayStatus.h"
#include "Dovan/companion/relay/CompanionCloudRelayWorker.h"
#include "Dovan/unlock/DeepUnlockService.h"

namespace dovan {

struct CompanionCloudRelayServices {
    platform::Clock& clock;
    platform::PreferenceStore& defaults;
    /// Null in a build without a cloud store; the relay then says so and does nothing.
    platform::CloudDatabase* cloud;
    DeepUnlockService& deepUnlock;
    QString hostName;
};

/// The answer that the mailbox gets for a command.
using RelayAnswer = CommandExecutionOutcome::Executed;

class CompanionCloudRelayService : public QObject {
    Q_OBJECT

public:
    static constexpr auto heartbeatInterval = std::chrono::seconds(50);
    static constexpr auto mailboxPollInterval = std::chrono::seconds(8);

    /// The source, the provider and the execution must outlive the service. Nothing starts until setEnabled().
    CompanionCloudRelayService(CompanionCloudRelayServices services, CompanionStatusSource* source,
                               CompanionStatusProvider* statusProvider, const CompanionCommandExecution& execution);
    ~CompanionCloudRelayService() override;

    QString deviceID() const { return m_deviceID; }
    QString mailboxPushSubscriptionID() const { return m_mailboxPushSubscriptionID; }

    /// Switching on while on starts over. With an expected generation, acts only while on in that generation.
    void setEnabled(bool isEnabled, std::optional<quint64> expectedGeneration = std::nullopt);
    bool isEnabled() const { return m_isEnabled; }
    bool isReady() const { return m_isEnabled && m_status.isReady(); }
    QString statusMessage() const { return m_status.message(); }
    RelayStatus status() const { return m_status; }

    /// Publishes the snapshot while the relay is ready.
    void statusSnapshotDidChange(const CompanionStatusSnapshotPayload& snapshot);
    /// A push about the mailbox: {"subscriptionID": text, "containerIdentifier": optional text}. Acted on only while
    /// ready.
    void handleRemoteNotification(const QVariantMap& userInfo);

    /// Finishes once the record marked unavailable, which switching off publishes, is written or has failed.
    platform::Completion<bool> lastPublish() const { return m_lastPublish; }

    /// Every command but Deep Unlock, on behalf of the mailbox.
    QCoro::Task<RelayAnswer> executeRelayCommand(CompanionCloudClaimedCommand command, quint64 generation);

signals:
    void statusChanged(bool isReady, const QString& message);

private:
    bool isCurrent(quint64 generation) const { return m_isEnabled && m_lifecycleGeneration == generation; }
    bool updateRelayStatus(const RelayStatus& status, quint64 generation, bool isEnabled);
    void handleRelayError(const platform::CloudError& error, quint64 generation);
    void handleAccountChange();
    std::optional<QByteArray> makeStatusEnvelopeData() const;
    /// Takes the next event number, when still current, and publishes under it.
    QCoro::Task<> publish(std::optional<QByteArray> data, bool isAvailable, quint64 generation);

    QCoro::Task<> runStartup(quint64 generation);
    void startHeartbeat(quint64 generation);
    QCoro::Task<> heartbeat(quint64 generation, platform::Duration backOff);
    void startMailboxPolling(quint64 generation);
    QCoro::Task<> pollMailbox(quint64 generation, platform::Duration backOff);
    QCoro::Task<> publishUnavailableStatus(quint64 generation);

    QCoro::Task<> processMailbox(quint64 generation);
    QCoro::Task<RelayAnswer> executeClaimedCommand(CompanionCloudClaimedCommand command, quint64 generation);
    QCoro::Task<RelayAnswer> executeDeepUnlock(CompanionCloudClaimedCommand command, quint64 generation);
    /// A step of the worker's that ends this coroutine too once the service is gone.
    template<typename T>
    QCoro::Task<T> step(QCoro::Task<T> work);

    CompanionCloudRelayServices m_services;
    CompanionStatusSource* m_source;
    CompanionStatusProvider* m_statusProvider;
    const CompanionCommandExecution& m_execution;
    const QString m_deviceID;
    const QString m_mailboxPushSubscriptionID;
    /// Set exactly when there is no worker.
    const std::optional<QString> m_configurationUnavailableReason;
    /// Shared with the last publish after switching off, which may outlive the service.
    std::shared_ptr<CompanionCloudRelayWorker> m_worker;

    bool m_isEnabled = false;
    RelayStatus m_status;
    /// Grows at every switch on or off. Work of another generation gives up without a trace.
    quint64 m_lifecycleGeneration = 0;
    /// Grows at every publish request, and never starts over.
    quint64 m_statusEventSequence = 0;
    platform::Timer m_heartbeat;
    platform::Timer m_mailboxPoll;
    /// The generation whose mailbox pass is running.
    std::optional<quint64> m_mailboxProcessingGeneration;
    platform::Completion<bool> m_lastPublish;
};

} // namespace dovan
