// Announcements, release notes and trackers over a real preference file.
#pragma once

#include "Quillox/notices/announcements/AppLaunchNoticeSequence.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Waiting.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test {

// Each tracker is built anew over the one store, so tests can tell stored state from state that
// merely lives in a tracker. The folder is declared before the store, which needs its path when it
// is constructed.
struct NoticeFixture : testing::Test {
    using Behavior = quillox::AppAnnouncementAction::PresentationBehavior;

    static QList<quillox::AppReleaseItem> notes(int count)
    {
        QList<quillox::AppReleaseItem> items;
        for (int number = 1; number <= count; ++number)
            items.append({std::nullopt, QString("Note %1").arg(number), "Description"});
        return items;
    }

    // Tests pick the actions by index, so their order matters: 0 keeps the announcement, 1
    // dismisses it and 2 continues to the next notice.
    static quillox::AppAnnouncement announcement(const QString& id)
    {
        return quillox::AppAnnouncement(
            {.id = id,
             .titleKey = id,
             .actions = {{.id = "stay", .titleKey = "Stay", .presentationBehavior = Behavior::keepPresented},
                         {.id = "leave", .titleKey = "Leave", .presentationBehavior = Behavior::dismiss},
                         {.id = "go", .titleKey = "Go on", .presentationBehavior = Behavior::continueToNextNotice}}});
    }

    quillox::AppReleaseTracker
    releaseTracker(quillox::AppReleaseSeenPolicy seenPolicy = quillox::AppReleaseSeenPolicy::whenDismissed)
    {
        // Version 2.3.0 has two notes and 2.4.0 has none. The version is read at each call, so a
        // test that changes it has to ask for a new tracker.
        return {quillox::AppReleaseCatalog({{"2.3.0", notes(2)}, {"2.4.0", {}}}), version, {"new", seenPolicy}, *store};
    }

    // With no IDs the tracker still works on the same stored keys, which lets tests read, dismiss
    // or reset without a catalog.
    quillox::AppAnnouncementTracker announcementTracker(const QStringList& ids)
    {
        QList<quillox::AppAnnouncement> announcements;
        for (const auto& id : ids)
            announcements.append(announcement(id));
        return {quillox::AppAnnouncementCatalog(announcements), version, {"notices"}, *store};
    }

    /// Forgets all that is not in the file.
    void restart() { store.emplace(folder.filePath("preferences.json")); }

    QTemporaryDir folder;
    // Optional so that restart() can replace it and read the file again.
    std::optional<platform::PreferenceStore> store{folder.filePath("preferences.json")};
    quillox::AppVersion version{"2.3.0", "45"};
    ManualClock clock;
};

} // namespace test
