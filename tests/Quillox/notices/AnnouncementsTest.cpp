/*
 * Checks which announcement is shown, when, and what is stored about it. Trackers are often made
 * for a single call, so what one of them does reaches the next only through the store of the
 * fixture. The last test runs announcements and release notes through one sequence, in which the
 * action chosen on an announcement decides whether the release notes follow at once.
 */
#include "tests/Quillox/notices/NoticeFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace quillox;

namespace {

using Announcements = test::NoticeFixture;

TEST_F(Announcements, AreActiveForExactVersionsFromTheirStart)
{
    auto letter = announcement("a");
    letter.startsAt = clock.now();
    EXPECT_TRUE(letter.isActive(version, clock.now()));
    // The start itself counts as active, and one second before it does not.
    EXPECT_FALSE(letter.isActive(version, clock.now().addSecs(-1)));

    // Matching either list is enough. A release key names one build, so 2.3.0 (42) fails, while a
    // marketing version admits any build. Versions are compared as text: "2.4" is not "2.4.0".
    letter.activeReleaseKeys = {"2.3.0 (41)"};
    letter.activeMarketingVersions = {"2.4.0"};
    const std::pair<AppVersion, bool> cases[] = {
        {{"2.3.0", "41"}, true}, {{"2.3.0", "42"}, false}, {{"2.4.0", "9"}, true}, {{"2.4", "9"}, false}};
    for (const auto& [running, isActive] : cases)
        EXPECT_EQ(letter.isActive(running, clock.now()), isActive) << running.releaseKey().toStdString();
}

TEST_F(Announcements, ThatTrapTheUserOrRepeatAnIDStopTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto actions = announcement("a").actions;
    // The first action keeps the announcement on screen. With no other action there would be no
    // way out of it.
    EXPECT_DEATH(AppAnnouncement({.actions = {actions[0]}}), "closes it");
    EXPECT_DEATH(AppAnnouncement({.actions = {actions[1], actions[1]}}), "distinct");
    EXPECT_DEATH(announcementTracker({"a", "a"}), "distinct");
}

TEST_F(Announcements, EligibilityIsAskedOnlyUntilOneIsChosen)
{
    QStringList asked;
    auto tracker = announcementTracker({"a", "b", "c", "d"});
    // Notes each ID that is asked about and refuses only "b".
    tracker.isEligible = [&](const AppAnnouncement& letter) { return (asked << letter.id).last() != "b"; };
    tracker.dismiss("a");

    // "a" is dismissed and not asked about, "b" is refused, and "c" is taken, so "d" is never
    // reached.
    EXPECT_EQ(tracker.preparePendingAnnouncement(clock.now()), announcement("c"));
    EXPECT_EQ(asked, (QStringList{"b", "c"}));

    // Dismissing another announcement leaves the pending one in place.
    tracker.dismiss("d");
    EXPECT_EQ(tracker.pendingAnnouncementID(), "c");
    // A tracker whose catalog lacks the pending ID clears it from the shared store, which the
    // first tracker then sees.
    EXPECT_FALSE(announcementTracker({}).preparePendingAnnouncement(clock.now()));
    EXPECT_FALSE(tracker.pendingAnnouncementID());
}

TEST_F(Announcements, DismissalsOutliveARestartAsASortedListEvenOfOne)
{
    // A bare text where a list belongs does not count as a dismissal, so "b" can still be
    // prepared.
    store->set("notices.dismissedAnnouncementIDs", "b");
    ASSERT_TRUE(announcementTracker({"b"}).preparePendingAnnouncement(clock.now()));
    announcementTracker({"b"}).dismiss("b");
    QFile file(folder.filePath("preferences.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A list of one must stay an array in the file, or it would be read back as the bare text
    // above.
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll())["notices.dismissedAnnouncementIDs"], QJsonArray{"b"});
    restart();
    EXPECT_EQ(store->storedKeys(), QStringList{"notices.dismissedAnnouncementIDs"});
    EXPECT_FALSE(announcementTracker({"b"}).preparePendingAnnouncement(clock.now()));

    // The empty catalog does not know these IDs, yet they are stored: sorted, without the second
    // "a", and joined to the "b" from before the restart.
    for (const auto* id : {"c", "a", "a"})
        announcementTracker({}).dismiss(id);
    EXPECT_EQ(store->texts("notices.dismissedAnnouncementIDs"), (QStringList{"a", "b", "c"}));
    announcementTracker({}).reset();
    EXPECT_FALSE(announcementTracker({}).hasStoredState());
}

TEST_F(Announcements, ComeBeforeReleaseNotesWhichFollowOnlyOnRequest)
{
    AppLaunchNoticeSequence sequence{announcementTracker({"a", "b"}), releaseTracker()};
    const auto actions = announcement("a").actions;
    // An ID that the catalog does not hold must not block the sequence, which goes on to "a".
    store->set("notices.pendingAnnouncementID", "withdrawn");

    const auto first = sequence.nextNotice(clock.now()).value();
    EXPECT_EQ(first.id(), "announcement-a");
    EXPECT_FALSE(sequence.releaseTracker.hasTrackingState());
    // "leave" ends the notices for now, so no next one is returned, but "a" counts as dismissed
    // and "b" is next.
    EXPECT_FALSE(sequence.dismiss(first, actions[1]));

    const auto second = sequence.nextNotice(clock.now()).value();
    sequence.announcementTracker.isEligible = [](const AppAnnouncement&) { return false; };
    EXPECT_EQ(sequence.nextNotice(clock.now()), second) << "A pending announcement is not tested again";

    // "go" is the action that leads straight on to the release notes.
    const auto third = sequence.dismiss(second, actions[2]).value();
    EXPECT_EQ(third.id(), "release-2.3.0 (45)");
    EXPECT_FALSE(sequence.dismiss(third));
    EXPECT_FALSE(sequence.nextNotice(clock.now()));
}

} // namespace
