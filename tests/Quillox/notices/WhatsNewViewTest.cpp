/*
 * Drives a release notes view through its buttons, its accessibility interface and its media area,
 * and compares the resulting texts, signals and pixels. A test adjusts the environment first and
 * then calls show, which replaces the view and lets its events settle. Reported actions and
 * dismissals add up over the life of the fixture, not per view. Media are looked up by name, in
 * the fixture's own folder or among the test fixtures.
 */
#include "Quillox/notices/whatsnew/WhatsNewView.h"
#include "Quillox/foundation/design/Theme.h"
#include "Quillox/notices/whatsnew/ReleaseMediaView.h"
#include "Quillox/notices/whatsnew/ReleasePager.h"
#include "Quillox/notices/whatsnew/ReleaseVideoView.h"
#include "tests/Quillox/notices/NoticeFixture.h"
#include "tests/support/Desktop.h"
#include "tests/support/Widgets.h"

#include <QAccessible>
#include <QFile>

using namespace quillox;
using test::findButton;
using test::press;
using test::shownTexts;

namespace {

using Action = AppReleasePresentationAction;
using Media = AppReleaseItem::Media;

struct WhatsNew : test::NoticeFixture {
    // The theme is shared by the whole process, so its override is cleared here even when a test
    // fails midway.
    ~WhatsNew() override { Theme::shared().setOverride(std::nullopt); }

    void show(const QList<AppReleaseItem>& items)
    {
        view.emplace(AppRelease{"2.3.0 (45)", items}, environment);
        QObject::connect(&*view, &WhatsNewView::actionPerformed, [this](Action action) { actions.append(action); });
        QObject::connect(&*view, &WhatsNewView::dismissed, [this] { ++dismissals; });
        view->show();
        test::settle();
    }

    // A plain note follows the medium, which gives a test a page to turn to.
    void showMedia(const Media& media, AppReleaseMediaPresentation presentation = AppReleaseMediaPresentation())
    {
        show(QList<AppReleaseItem>{{"media", "Title", "Description", media, presentation}} + notes(1));
    }

    QRect panel() const { return view->findChild<ReleaseMediaView*>()->panel(); }

    // The tag marks texts that went through the bundle and, since it must appear literally, shows
    // that notes are not treated as rich text.
    LaunchNoticeEnvironment environment{.localizationBundle = [](const QString& key) { return "<b>" + key; },
                                        .mediaBundle = folder.path()};
    std::optional<WhatsNewView> view;
    QList<Action> actions;
    int dismissals = 0;
};

TEST_F(WhatsNew, PagesThroughItsNotesAndReportsEachStep)
{
    show(notes(2));
    EXPECT_FALSE(findButton(*view, "Previous")->isEnabled());
    press(*view, "Next");
    EXPECT_EQ(shownTexts(*view), (QStringList{"What’s New", "2.3.0 (45)", "<b>Note 2", "<b>Description"}));
    press(*view, "Previous");
    press(*view, "Next");
    EXPECT_EQ(dismissals, 0);
    press(*view, "Done");
    // Done has already dismissed the view once. Close still reports, so the view neither destroys
    // nor silences itself on dismissal.
    press(*view, "Close");

    EXPECT_EQ(actions, (QList{Action::next, Action::previous, Action::next, Action::done, Action::close}));
    EXPECT_EQ(dismissals, 2);
}

TEST_F(WhatsNew, AScreenReaderTurnsPagesButNotPastTheEnds)
{
    show(notes(2));
    auto* dial = QAccessible::queryAccessibleInterface(view->findChild<ReleasePager*>())->actionInterface();
    // On the first page decreasing does nothing. Of the two increases only the first finds a page,
    // and the second is not taken for Done.
    dial->doAction(QAccessibleActionInterface::decreaseAction());
    dial->doAction(QAccessibleActionInterface::increaseAction());
    dial->doAction(QAccessibleActionInterface::increaseAction());

    EXPECT_EQ(actions, QList{Action::next});
    EXPECT_EQ(view->selectedIndex(), 1);
}

TEST_F(WhatsNew, TheProminentLayoutHasAPreviousButtonOnlyWhenThereIsAPageBefore)
{
    environment.style.releaseActionLayout = QuilloxLaunchNoticeStyle::ReleaseActionLayout::prominent;
    environment.style.showsReleaseCloseButton = false;
    show({});
    EXPECT_TRUE(shownTexts(*view).contains("There are no notes for this release."));
    EXPECT_FALSE(findButton(*view, "Previous") || findButton(*view, "Close"));
    EXPECT_GT(findButton(*view, "Done")->width(), 400);

    show(notes(2));
    press(*view, "Next");
    EXPECT_TRUE(findButton(*view, "Previous"));
}

TEST_F(WhatsNew, MediaKeepTheirProportionsWithinTheBoundAndGiveWayToLargeText)
{
    // A fraction above 1 counts as 1: the bound is the smaller of 900 and 400 × 1, whereas 400 × 2
    // would have allowed 800.
    EXPECT_EQ(releaseMediaHeightBound({.releaseMediaMaximumHeight = 900, .releaseMediaMaximumHeightFraction = 2}, 400),
              400);
    environment.style.releaseMediaMaximumHeight = 90;
    QImage portrait(10, 30, QImage::Format_RGB32);
    portrait.fill(Qt::red);
    portrait.save(folder.filePath("portrait.png"));

    showMedia(Media::systemImage("star"));
    EXPECT_EQ(panel().size(), QSize(160, 90));
    showMedia(Media::image("portrait"));
    EXPECT_EQ(panel().size(), QSize(30, 90));

    using Scaling = AppReleaseMediaPresentation::ScalingMode;
    // A ratio of 2 makes the panel 180 × 90. Fitted, the picture is 30 wide and covers x from 75
    // to 105, so x = 90 is red and x = 10 is not; filled, both are red.
    for (const auto scaling : {Scaling::fit, Scaling::fill}) {
        showMedia(Media::image("portrait"), AppReleaseMediaPresentation(2, scaling));
        const auto picture = view->findChild<ReleaseMediaView*>()->grab(panel()).toImage();
        EXPECT_EQ(picture.size(), QSize(180, 90));
        EXPECT_EQ(picture.pixelColor(90, 45), Qt::red);
        EXPECT_EQ(picture.pixelColor(10, 45) == Qt::red, scaling == Scaling::fill);
    }

    Theme::shared().setOverride(platform::applyOverrides({}, "large-text"));
    EXPECT_FALSE(view->findChild<ReleaseMediaView*>()->isVisible());
}

TEST_F(WhatsNew, AVideoPlaysOnlyWhileItIsShown)
{
    environment.mediaBundle = test::sourcePath("tests/fixtures");
    showMedia(Media::video("red-then-blue"));
    // A guarded pointer, because turning the page destroys the video view and the last check
    // relies on the pointer becoming null.
    const QPointer video = view->findChild<ReleaseVideoView*>();
    const auto showsBlue = [&] { return video->grab().toImage().pixelColor(video->rect().center()).red() < 50; };
    EXPECT_TRUE(test::eventually(showsBlue));
    EXPECT_FALSE(shownTexts(*view).contains("Video unavailable"));

    view->hide();
    EXPECT_FALSE(video->hasPlayer());
    view->show();
    EXPECT_TRUE(video->hasPlayer());
    press(*view, "Next");
    EXPECT_FALSE(video);
}

TEST_F(WhatsNew, AMissingOrBrokenVideoSaysSo)
{
    // A text file under a video's name: it is found but cannot be decoded, a failure that may
    // arrive only after the view is shown.
    QFile::copy(test::sourcePath("CMakeLists.txt"), folder.filePath("broken.mp4"));
    for (const auto* name : {"missing", "broken"}) {
        showMedia(Media::video(name));
        EXPECT_TRUE(test::eventually([&] { return shownTexts(*view).contains("Video unavailable"); })) << name;
    }
}

} // namespace
