// Asks the update feed for the latest release, once a day and on request. It downloads and runs nothing.
#pragma once

#include "Dovan/settings/updates/UpdateFeed.h"
#include "Platform/preferences/PreferenceStore.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/time/Clock.h"

namespace dovan {

class UpdateChecker : public QObject {
    Q_OBJECT

public:
    /// The schedule starts at once. Without a feed there is none, and no timer runs.
    UpdateChecker(const platform::BuildInfo& info, platform::PreferenceStore& preferences, platform::Clock& clock,
                  platform::HttpClient& http);

    QString runningVersion() const { return m_runningVersion; }

    /// Reported by checkStarted() and checkFinished(). A check that is under way already serves this request too.
    void check();

signals:
    void checkStarted();
    void checkFinished(const dovan::UpdateCheckResult& result);
    /// A check that nobody asked for found a newer version. Its other outcomes are not reported.
    void updateFoundInBackground();

private:
    void lookAtScheduleAfter(platform::Duration delay);
    bool isCheckDue() const;
    QCoro::Task<> fetch();

    QUrl m_feed;
    QString m_runningVersion;
    platform::PreferenceStore& m_preferences;
    platform::Clock& m_clock;
    platform::HttpClient& m_http;
    platform::Timer m_schedule;
    bool m_isFetching = false;
    bool m_isUserWaiting = false;
};

} // namespace dovan
