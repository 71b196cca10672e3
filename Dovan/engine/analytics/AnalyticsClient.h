// Posts usage signals to the configured service in batches. The format is in docs/analytics.md.
#pragma once

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Platform/network/HttpClient.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/time/Clock.h"

#include <QJsonArray>

namespace dovan {

class AnalyticsClient {
public:
    AnalyticsClient(QUrl url, QString appID, platform::Clock& clock, platform::HttpClient& http);

    /// Sends what has gathered. A batch that fails is dropped: usage counts are not worth a retry timer.
    QCoro::Task<> flush();

private:
    void add(const QString& name, const SignalParameters& parameters);

    QUrl m_url;
    QString m_appID;
    platform::Clock& m_clock;
    platform::HttpClient& m_http;
    QJsonArray m_batch;
    platform::Timer m_flushTimer;
    DovanTelemetryBridge m_bridge;
};

/// The client, which has been handed "app_launched"; or null when the build information names no service.
std::unique_ptr<AnalyticsClient> configureAnalytics(const platform::BuildInfo& info, platform::Clock& clock,
                                                    platform::HttpClient& http);

} // namespace dovan
