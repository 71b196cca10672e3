/*
 * Checks how versions and release keys are read, how a catalog finds and sorts releases, and how a
 * tracker remembers which notes were seen. The tracker tests move between states through
 * preparing, dismissing, restarting and changing the version. Nearly every step asks for a new
 * tracker, so the stored keys alone carry the state onward.
 */
#include "Platform/resources/BuildInfo.h"
#include "tests/Quillox/notices/NoticeFixture.h"

using namespace quillox;

namespace {

using Releases = test::NoticeFixture;

TEST_F(Releases, AVersionStandsInForWhatTheBuildLacksButDecodesStrictly)
{
    // This bundle yields neither a version nor a build, so both are replaced by zeros. Decoding
    // from JSON is stricter: a build number given as a number instead of text makes the whole
    // result empty.
    EXPECT_EQ(AppVersion::fromBundle(platform::BuildInfo({{"build", 7}})).releaseKey(), "0.0.0 (0)");
    EXPECT_EQ(AppVersion::fromJson(version.toJson()), version);
    EXPECT_FALSE(AppVersion::fromJson({{"marketingVersion", "1.0"}, {"buildNumber", 1}}));
}

TEST_F(Releases, KeysSplitIntoVersionAndBuild)
{
    // The build comes from the digits in the last pair of parentheses, so "(1) (4a5)" gives 45 and
    // not 145. "(abc)" has no digits and ")4(" is no pair, so neither gives a build. A key of
    // blanks stays as it is.
    const std::tuple<QString, QString, std::optional<QString>> cases[] = {
        {"2.3.0 (45)", "2.3.0", "45"}, {" 2.3.0 (1) (4a5)", "2.3.0", "45"},
        {"2.3.0 (abc)", "2.3.0", {}},  {"2.3.0 )4(", "2.3.0", {}},
        {"2.3.0", "2.3.0", {}},        {"  ", "  ", {}}};
    for (const auto& [key, marketingVersion, buildNumber] : cases) {
        EXPECT_EQ(AppRelease{key}.marketingVersion(), marketingVersion);
        EXPECT_EQ(AppRelease{key}.buildNumber(), buildNumber) << key.toStdString();
    }
}

TEST_F(Releases, AnItemWithoutAnIDIsToldApartByItsMedia)
{
    EXPECT_EQ(AppReleaseItem({}, "a", "b").id, "a|b|nil");
    EXPECT_EQ(AppReleaseItem({}, "a", "b", AppReleaseItem::Media::image("x'\n\x1b")).id,
              "a|b|Optional(Quillox.AppReleaseItem.Media.image(\"x\\'\\n\\u{1b}\"))");
}

TEST_F(Releases, ALookupFallsBackToTheMarketingVersionUnderTheRequestedKey)
{
    // Where a key is repeated the later entry wins, so "2.3.0" has one note and not three.
    const auto catalog =
        AppReleaseCatalog::fromReleaseList({{"2.3.0", notes(3)}, {"2.3.0", notes(1)}, {"2.3.0 (45)", notes(2)}});

    EXPECT_EQ(catalog.release("2.3.0 (45)"), (AppRelease{"2.3.0 (45)", notes(2)}));
    // Build 46 has no entry of its own and takes the notes of "2.3.0", but under the key that was
    // asked for. Tracking can thus tell builds apart that share their notes.
    EXPECT_EQ(catalog.release("2.3.0 (46)"), (AppRelease{"2.3.0 (46)", notes(1)}));
    EXPECT_FALSE(catalog.release("2.4.0 (50)"));
}

TEST_F(Releases, AreGroupedNewestFirstByTheValueOfTheirNumbers)
{
    // "3.0" has no notes and must not be listed.
    QMap<QString, QList<AppReleaseItem>> releases{{"3.0", {}}};
    // QMap sorts these keys as text, with "2.10.0" before "2.9.0", so the order expected below has
    // to come from versionGroups().
    for (const auto* key : {"2.9.0", "2.10.0", "2.2.1 (99)", "2.2.1 (100)", "2.08", "1.0a", "1.0B", "1.0"})
        releases.insert(key, notes(1));

    QStringList listed;
    for (const auto& group : AppReleaseCatalog(releases).versionGroups()) {
        listed.append(group.version + ':');
        for (const auto& release : group.releases)
            listed.last() += release.buildNumber().value_or("") + ';';
    }
    // Numbers count by value: 10 is above 9, "08" is 8, and build 100 comes before 99. Letters are
    // compared without regard to case, which puts "1.0B" ahead of "1.0a". A release without a
    // build adds only the semicolon.
    EXPECT_EQ(listed.join(' '), "2.10.0:; 2.9.0:; 2.08:; 2.2.1:100;99; 1.0B:; 1.0a:; 1.0:;");
}

TEST_F(Releases, StayPendingAcrossRestartsUntilDismissedAndReturnWithANewBuild)
{
    // Asking for the pending release neither prepares one nor stores anything.
    EXPECT_FALSE(releaseTracker().pendingRelease());
    EXPECT_FALSE(releaseTracker().hasTrackingState());
    EXPECT_EQ(releaseTracker().preparePendingRelease(), (AppRelease{"2.3.0 (45)", notes(2)}));

    // A dismissal for another key leaves the pending release alone, even across the restart.
    releaseTracker().markReleaseDismissed("2.2.0 (1)");
    restart();
    ASSERT_TRUE(releaseTracker().pendingRelease());

    releaseTracker().markReleaseDismissed(*releaseTracker().pendingRelease());
    restart();
    EXPECT_FALSE(releaseTracker().preparePendingRelease());
    EXPECT_EQ(store->storedKeys(), QStringList{"new.lastSeenRelease"});

    // The notes are the same ones, found by marketing version, but the key is now "2.3.0 (46)" and
    // differs from the last one seen.
    version.buildNumber = "46";
    EXPECT_TRUE(releaseTracker().preparePendingRelease());
    releaseTracker().resetTracking();
    EXPECT_TRUE(store->storedKeys().isEmpty());
}

TEST_F(Releases, SeenWhenPreparedAreStillOfferedWhilePending)
{
    const auto tracker = releaseTracker(AppReleaseSeenPolicy::whenPrepared);
    EXPECT_TRUE(tracker.preparePendingRelease());
    EXPECT_EQ(tracker.lastSeenReleaseKey(), "2.3.0 (45)");
    // The release already counts as seen, yet it is still offered because it is pending. Only the
    // dismissal below ends that.
    EXPECT_TRUE(tracker.preparePendingRelease());

    tracker.markReleaseDismissed("2.3.0 (45)");
    EXPECT_FALSE(tracker.preparePendingRelease());
}

TEST_F(Releases, WithoutNotesClearWhatAnEarlierVersionLeftPending)
{
    releaseTracker().preparePendingRelease();
    // The catalog lists 2.4.0 without notes, so there is nothing to offer, and preparing removes
    // the key left pending by 2.3.0.
    version.marketingVersion = "2.4.0";

    EXPECT_FALSE(releaseTracker().pendingRelease());
    EXPECT_FALSE(releaseTracker().preparePendingRelease());
    EXPECT_FALSE(releaseTracker().hasTrackingState());
}

} // namespace
