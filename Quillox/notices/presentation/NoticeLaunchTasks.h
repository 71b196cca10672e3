// Start-up steps that choose the pending announcement and release before any window asks for them.
#pragma once

#include "Platform/time/Clock.h"
#include "Quillox/foundation/launch/LaunchTask.h"
#include "Quillox/notices/announcements/AppAnnouncementTracker.h"
#include "Quillox/notices/releases/AppReleaseTracker.h"

namespace quillox {

/// A step that the host names.
class NamedLaunchTask : public LaunchTask {
public:
    QString name() const override { return m_name; }
    QString displayName() const override { return m_displayName; }

protected:
    // Protected, so that a named step is made only through a subclass that supplies run().
    NamedLaunchTask(QString name, QString displayName)
        : m_name(std::move(name))
        , m_displayName(std::move(displayName))
    {
    }

private:
    QString m_name;
    QString m_displayName;
};

// Holds its own tracker, but only a reference to the clock, which must therefore outlive the task.
class PrepareAppAnnouncementsLaunchTask : public NamedLaunchTask {
public:
    PrepareAppAnnouncementsLaunchTask(QString name, QString displayName, AppAnnouncementTracker tracker,
                                      const platform::Clock& clock)
        : NamedLaunchTask(std::move(name), std::move(displayName))
        , m_tracker(std::move(tracker))
        , m_clock(clock)
    {
    }

    // The time is read when the step runs, not when it is created, so a delay before launch work
    // starts does not leave it with an old time.
    void run() override { m_tracker.preparePendingAnnouncement(m_clock.now()); }

private:
    AppAnnouncementTracker m_tracker;
    const platform::Clock& m_clock;
};

// Needs no clock, since the tracker is asked for the pending release without a time.
class PrepareWhatsNewLaunchTask : public NamedLaunchTask {
public:
    PrepareWhatsNewLaunchTask(QString name, QString displayName, AppReleaseTracker tracker)
        : NamedLaunchTask(std::move(name), std::move(displayName))
        , m_tracker(std::move(tracker))
    {
    }

    void run() override { m_tracker.preparePendingRelease(); }

private:
    AppReleaseTracker m_tracker;
};

} // namespace quillox
