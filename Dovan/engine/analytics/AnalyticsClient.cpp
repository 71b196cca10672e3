/*
 * Gathers usage signals into a JSON batch and posts them as one request, two seconds after the
 * first of them came in. Signals arrive through the bridge the client holds, so they are taken for
 * as long as the client lives. Each goes through add(), which arms the timer that later calls
 * flush().
 */
#include "Dovan/engine/analytics/AnalyticsClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logAnalytics, "dovan.analytics")

constexpr std::chrono::seconds batchDelay(2);
/// A flood of commands signals at each one; beyond these, a batch takes no more until it has been sent.
constexpr qsizetype maxBatchedSignals = 200;
constexpr auto distribution = "direct";

} // namespace

AnalyticsClient::AnalyticsClient(QUrl url, QString appID, platform::Clock& clock, platform::HttpClient& http)
    : m_url(std::move(url))
    , m_appID(std::move(appID))
    , m_clock(clock)
    , m_http(http)
    , m_bridge(std::bind_front(&AnalyticsClient::add, this))
{
}

void AnalyticsClient::add(const QString& name, const SignalParameters& parameters)
{
    if (m_batch.size() >= maxBatchedSignals)
        return;
    QJsonObject all{{"distribution", distribution}, {"product_platform", "linux"}};
    // Inserted after the two fixed entries, so a parameter of the same name replaces the fixed
    // value.
    for (const auto& [key, value] : parameters.asKeyValueRange())
        all.insert(key, value);
    m_batch.append(QJsonObject{{"name", name}, {"sentAt", m_clock.now().toString(Qt::ISODate)}, {"parameters", all}});
    // The first signal of a batch sets the moment of sending and later ones do not push it back:
    // signals at 0 s and 1.5 s both leave at 2 s.
    if (!m_flushTimer.isActive())
        m_flushTimer = m_clock.after(batchDelay, [this] { flush(); });
}

QCoro::Task<> AnalyticsClient::flush()
{
    m_flushTimer.cancel();
    if (m_batch.isEmpty())
        co_return;
    // The batch is emptied before the request is awaited, so signals that come in meanwhile start
    // a new batch with its own timer.
    const QJsonObject body{{"appID", m_appID}, {"signals", std::exchange(m_batch, {})}};
    const platform::HttpRequest request{.url = m_url,
                                        .method = "POST",
                                        .headers = {{"Content-Type", "application/json"}},
                                        .body = QJsonDocument(body).toJson(QJsonDocument::Compact)};
    const auto response = co_await m_http.send(request);
    if (!response.isSuccess())
        qCInfo(logAnalytics) << "Signals were not delivered:" << response.status << response.failureText;
}

std::unique_ptr<AnalyticsClient> configureAnalytics(const platform::BuildInfo& info, platform::Clock& clock,
                                                    platform::HttpClient& http)
{
    const auto appID = info.text("analyticsAppID");
    const auto url = info.url("analyticsURL");
    if (appID.isEmpty() || !platform::isWebUrl(url)) {
        qCInfo(logAnalytics, "Analytics is off: the build information lacks analyticsAppID or analyticsURL");
        return nullptr;
    }
    auto client = std::make_unique<AnalyticsClient>(url, appID, clock, http);
    // The client has to exist by now, as its bridge is what takes the signal.
    DovanTelemetryBridge::signalEvent("app_launched");
    qCInfo(logAnalytics, "Analytics initialized for %s, distribution %s", qPrintable(appID), distribution);
    return client;
}

} // namespace dovan
