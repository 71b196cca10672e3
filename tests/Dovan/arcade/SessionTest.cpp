/*
 * Runs a whole session with a clock and a speaker that the tests control, and judges it by what
 * the cartridge itself recorded in its save. open() starts a session and waits for its background
 * work, step() runs frames, and glance() leaves the window to force a save, reads it and comes
 * back. Most expectations are exact frame counts, so an added step(), glance() or isRunning()
 * shifts the numbers after it. A glance also interrupts play, which makes the session forget held
 * keys.
 */
#include "tests/Dovan/arcade/ArcadeFixture.h"
#include "tests/support/Desktop.h"

#include <QTimer>
#include <SDL2/SDL.h>

#include <atomic>
#include <future>
#include <memory>

using namespace dovan;
using namespace std::chrono_literals;

namespace {

class ArcadeSessionTest : public test::ArcadeFixture {
protected:
    /// The first frame of the loop has run when this returns.
    void open()
    {
        // emplace() destroys an earlier session before it builds the new one, so a second open()
        // also tests what the first leaves behind.
        session.emplace(game, environment());
        session->start(true);
        finishWork();
    }

    /// What the game has seen up to now. Stepping out of the window saves; coming back runs a frame.
    test::CartridgeReport glance()
    {
        session->updateScenePhase(ScenePhase::inactive);
        // Read before the window is active again, so the frame run on return shows up only in the
        // next glance.
        const auto report = saved();
        session->updateScenePhase(ScenePhase::active);
        finishWork();
        return report;
    }

    // Tells by the picture whether frames are running. When they are, this itself moves the game
    // on by two.
    bool isRunning()
    {
        finishWork();
        const QImage before = session->image();
        step(2);
        return session->image() != before;
    }

    std::optional<DovanArcadeSession> session;
};

TEST_F(ArcadeSessionTest, WarmsUpAFreshGameButContinuesASavedOneAtOnce)
{
    open();
    EXPECT_FALSE(session->isLoading());
    // A fresh game is already some 300 frames in when it is first seen, while the saved one below
    // gains just two.
    EXPECT_NEAR(glance().frames, 301, 1);

    step(10);
    session->close();
    const int framesWhenLeft = saved().frames;
    EXPECT_TRUE(session->image().isNull());

    open();
    // One frame for the first picture, and one from the loop.
    EXPECT_EQ(glance().frames, framesWhenLeft + 2);
}

TEST_F(ArcadeSessionTest, AGameOpenedAgainAtOnceLoadsTheSaveThatIsStillUnderWay)
{
    open();
    session->setKey(ArcadeInput::a, true, "key");
    step(9);
    // Opened without waiting for the first session's save. The cartridge scores a point for each
    // frame with the button held, so nine steps must come back as 9; an older save would show
    // less.
    open();
    EXPECT_EQ(glance().score, 9);
}

TEST_F(ArcadeSessionTest, QuittingSavesWithoutTheEventLoop)
{
    open();
    session->setKey(ArcadeInput::a, true, "key");
    step(4);
    // The exit is queued and takes effect as soon as exec() runs. Nothing spins the loop after
    // that, so the save has to be complete when exec() returns.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(); });
    QCoreApplication::exec();
    EXPECT_EQ(test::CartridgeReport(arcade.store().load(game).value().battery).score, 4);
}

TEST_F(ArcadeSessionTest, AutosavesAtTheSixHundredthFrame)
{
    open();
    // Starts at 1 because open() has already run the first frame of the loop before the signal is
    // connected. The limit of 700 ends the loop if no save ever appears.
    int frames = 1;
    QObject::connect(&*session, &DovanArcadeSession::imageChanged, [&] { ++frames; });
    while (frames < 700 && !arcade.store().load(game))
        step();
    EXPECT_EQ(frames, 600);
}

TEST_F(ArcadeSessionTest, RunsOnlyWhileUnpausedAndInTheForeground)
{
    // What happens while loading (p: pause, r: resume, i: inactive, a: active), what after, and whether it then runs.
    const std::tuple<QByteArray, QByteArray, bool> cases[] = {
        {"", "", true},     {"", "p", false},   {"", "pr", true},   {"", "i", false},   {"", "ia", true},
        {"", "pia", false}, {"", "pir", false}, {"", "pira", true}, {"p", "", false},   {"pr", "", true},
        {"i", "", false},   {"i", "a", true},   {"pi", "a", false}, {"ip", "ar", true},
    };
    const auto apply = [&](const QByteArray& events) {
        for (const char event : events) {
            if (event == 'p' || event == 'r')
                event == 'p' ? session->pause() : session->resume();
            else
                session->updateScenePhase(event == 'a' ? ScenePhase::active : ScenePhase::inactive);
        }
    };
    // Pausing and leaving the window are remembered separately, and both must be undone. After
    // "pir" the game still waits for the window, and the added "a" of "pira" is enough to run it,
    // because the resume was kept.
    for (const auto& [whileLoading, afterwards, runs] : cases) {
        session.emplace(game, environment());
        session->start(true);
        apply(whileLoading);
        finishWork();
        apply(afterwards);
        EXPECT_EQ(isRunning(), runs) << whileLoading.data() << '/' << afterwards.data();
        EXPECT_EQ(speaker.playing.has_value(), runs);
    }
}

TEST_F(ArcadeSessionTest, AClosedOrOvertakenStartLeavesNothingBehind)
{
    arcade.store().save(arcade.played(20, 3), game);
    session.emplace(game, environment());
    session->start(false);
    session->close();
    // A closed session stays closed: starting it again neither runs it nor touches the save of 20
    // frames.
    session->start(true);
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(saved().frames, 20);

    session.emplace(game, environment());
    // The second start overtakes the first, so the save is continued: 20 frames, one for the first
    // picture and one from the loop make 22.
    session->start(false);
    session->start(true);
    finishWork();
    EXPECT_EQ(glance().frames, 22);
}

TEST_F(ArcadeSessionTest, ATapLastsSixFramesAndKeysAreForgottenByAPause)
{
    open();
    session->setKey(ArcadeInput::a, true, "space");
    // Pressed and let go between two frames, which a plain state would miss. The tap is stretched,
    // so 6 of the 10 frames score.
    session->setKey(ArcadeInput::a, false, "space");
    step(10);
    EXPECT_EQ(glance().score, 6);

    // Two sources hold the same button, so letting go of "arrow" leaves it down for "letter". The
    // first glance sees it, and the interruption by that glance clears it for the second.
    session->setKey(ArcadeInput::left, true, "arrow");
    session->setKey(ArcadeInput::left, true, "letter");
    session->setKey(ArcadeInput::left, false, "arrow");
    step(10);
    EXPECT_EQ(glance().buttons, ArcadeInput::left);
    EXPECT_EQ(glance().buttons, ArcadeInput::none);
}

TEST_F(ArcadeSessionTest, AFailedSaveIsReportedAndARestartStillKeepsTheRewards)
{
    // A plain file named like the folder makes every write below it fail until it is removed.
    arcade.write("saves", "a file where the folder should be");
    open();
    session->setKey(ArcadeInput::a, true, "key");
    step(20);
    session->pause();
    finishWork();
    EXPECT_TRUE(session->errorMessage().startsWith("Your session could not be saved: "));

    QFile::remove(arcade.path("saves"));
    // A false argument starts over instead of continuing. The score lives in the battery and
    // survives with 20, while the frame count is back at that of a fresh game.
    session->start(false);
    finishWork();
    EXPECT_EQ(session->errorMessage(), "");
    const auto report = glance();
    EXPECT_EQ(report.score, 20);
    EXPECT_NEAR(report.frames, 301, 1);
}

TEST_F(ArcadeSessionTest, SetsUnusableSavesAsideSaysSoAndRescuesTheBatteryOfARefusedOne)
{
    const QString refused = "This saved session could not be restored. Your cartridge save is still available.";
    ArcadeSnapshot snapshot = arcade.played(20, 3);
    const QByteArray whole = snapshot.toJson();
    // One save is cut short, one names another game, and one is padded with 20 MiB of spaces,
    // which JSON permits, so that its size alone is what rules it out.
    const std::pair<QByteArray, QString> unusable[]{
        {whole.chopped(9), "The saved session could not be read: The file is not a saved session."},
        {QByteArray(whole).replace("dovan1", "dovan2"), refused},
        {QByteArray(whole).append(20 << 20, ' '), "The saved session could not be read: The file is too large."},
    };
    for (const auto& [contents, problem] : unusable) {
        arcade.write("saves/dovan1.json", contents);
        open();
        EXPECT_EQ(session->errorMessage(), problem);
        session.reset();
        EXPECT_EQ(saved().score, 0);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both contents on failure, up to
        // 20 MiB each.
        EXPECT_TRUE(test::readFile(arcade.path("saves/dovan1.json.unreadable")) == contents);
        // Removed so that the next case has to set its own copy aside.
        QFile::remove(arcade.path("saves/dovan1.json.unreadable"));
    }

    // Here the file reads well but the state is a byte short. The game starts afresh, with the 3
    // points taken from the battery.
    snapshot.state.chop(1);
    arcade.store().save(snapshot, game);
    open();
    EXPECT_EQ(session->errorMessage(), refused);
    const auto report = glance();
    EXPECT_EQ(report.score, 3);
    EXPECT_NEAR(report.frames, 301, 1);
    // Starting over is what the player chose, so the refused state is not brought up again.
    session->start(false);
    finishWork();
    EXPECT_EQ(session->errorMessage(), "");
}

TEST_F(ArcadeSessionTest, SaysSoWhenTheGameIsMissing)
{
    QFile::remove(arcade.path("dovan1.gbc"));
    open();
    session->resume();
    EXPECT_EQ(session->errorMessage(), "The game could not be found.");
    EXPECT_FALSE(session->isLoading() || isRunning());
}

TEST_F(ArcadeSessionTest, PlaysOnWithoutSoundAndTriesThreeMoreTimes)
{
    speaker.works = false;
    open();
    EXPECT_EQ(session->audioMessage(), "Sound is unavailable on the current audio output.");
    // Each wait is counted from the failed try before it, so the clock stops a millisecond short
    // to show that nothing starts early. With the first start this makes 4, and the extra minute
    // below adds none.
    for (const auto delay : {150ms, 500ms, 1000ms}) {
        const int before = speaker.starts;
        clock.advance(delay - 1ms);
        finishWork();
        EXPECT_EQ(speaker.starts, before);
        clock.advance(1ms);
        finishWork();
        EXPECT_EQ(speaker.starts, before + 1);
    }
    clock.advance(1min);
    EXPECT_TRUE(isRunning());
    EXPECT_EQ(speaker.starts, 4);

    // Coming back to the window opens a new round of tries, although the earlier one was used up.
    glance();
    speaker.works = true;
    step(10);
    EXPECT_TRUE(session->audio().isRunning());
    EXPECT_EQ(session->audioMessage(), "");
}

TEST_F(ArcadeSessionTest, APauseWhileTheOutputIsTriedStillSaysThatThereIsNoSound)
{
    // The output takes its time to fail, as a sound server that is not there can, and the game is paused meanwhile.
    speaker.works = false;
    auto trying = std::make_shared<std::promise<void>>();
    auto tried = trying->get_future();
    std::promise<void> failing;
    // Only the first start signals and waits, because setting a promise twice throws. The promise
    // sits behind a shared pointer since it cannot be copied, and the flag is atomic as the hook
    // may run on another thread.
    speaker.whileStarting = [trying, answer = failing.get_future().share(),
                             isFirst = std::make_shared<std::atomic_flag>()] {
        if (!isFirst->test_and_set()) {
            trying->set_value();
            answer.wait();
        }
    };
    session.emplace(game, environment());
    session->start(true);
    // Makes sure that the output is in the middle of starting when the pause comes.
    ASSERT_TRUE(test::eventually([&] { return tried.wait_for(0s) == std::future_status::ready; }));
    session->pause();
    failing.set_value();
    finishWork();
    EXPECT_EQ(speaker.starts, 1);
    EXPECT_EQ(session->audioMessage(), "Sound is unavailable on the current audio output.");
    clock.advance(1min);
    finishWork();
    EXPECT_EQ(speaker.starts, 1) << "a paused game tries no more";
}

TEST_F(ArcadeSessionTest, APauseBeforeTheOutputIsTriedStillSaysThatThereIsNoSound)
{
    // The worker is still busy as the game starts, so that the pause comes before the output is even tried.
    speaker.works = false;
    std::promise<void> busy;
    // Holds up the audio worker, so the session's own try queues behind this task until busy is
    // set.
    ArcadeExecutors::shared().audioWorker.submit([answer = busy.get_future().share()] { answer.wait(); });
    session.emplace(game, environment());
    session->start(true);
    ASSERT_TRUE(test::eventually([&] { return !session->isLoading(); }));
    session->pause();
    busy.set_value();
    finishWork();
    EXPECT_EQ(speaker.starts, 1);
    EXPECT_EQ(session->audioMessage(), "Sound is unavailable on the current audio output.");
}

TEST_F(ArcadeSessionTest, AGamePausedOrLeftWhileItLoadsHasItsOutputTriedOnceAndLetGo)
{
    const auto pause = [this] { session->pause(); };
    const auto leave = [this] { session->updateScenePhase(ScenePhase::inactive); };
    for (const bool works : {false, true}) {
        // The two lambdas differ in type, so std::function gives them a common one to loop over.
        for (const auto& stopBeforeItRuns : {std::function<void()>(pause), std::function<void()>(leave)}) {
            // Assigning a new speaker also sets the start count back to zero for this round.
            speaker = {.works = works};
            session.emplace(game, environment());
            session->start(true);
            stopBeforeItRuns();
            finishWork();
            EXPECT_EQ(speaker.starts, 1);
            EXPECT_FALSE(speaker.playing.has_value()) << "the output is let go once tried";
            EXPECT_EQ(session->audioMessage(), works ? "" : "Sound is unavailable on the current audio output.");
            clock.advance(1min);
            finishWork();
            EXPECT_EQ(speaker.starts, 1) << "a game that does not run tries no more";
        }
    }
}

TEST_F(ArcadeSessionTest, RebuildsALostOutputAtOnceUnlessPlayHasStopped)
{
    open();
    speaker.playing->lost();
    step(5);
    // The second start comes without the clock being moved to a retry time, and the new output
    // must also be fed.
    EXPECT_EQ(speaker.starts, 2);
    EXPECT_GT(session->audio().statistics().buffered, 1000U);

    speaker.works = false;
    speaker.playing->lost();
    step();
    session->pause();
    clock.advance(1min);
    finishWork();
    // The third start is the failed one after the second loss. Its retries are dropped by the
    // pause.
    EXPECT_EQ(speaker.starts, 3);
}

TEST_F(ArcadeSessionTest, FollowsControllersAsTheyComeAndGo)
{
    using enum ArcadeInput;
    open();
    const auto plugIn = [] {
        return SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                          SDL_CONTROLLER_BUTTON_MAX, 0));
    };
    // The comma runs two frames first, so that the new controller state reaches the game before it
    // is read.
    const auto seen = [&] { return step(2), glance().buttons; };
    SDL_Joystick* first = plugIn();
    SDL_Joystick* second = plugIn();
    ASSERT_TRUE(first && second) << SDL_GetError();

    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(second, SDL_CONTROLLER_AXIS_LEFTY, -20000);
    EXPECT_EQ(seen(), a | up);
    EXPECT_EQ(seen(), none) << "What was held through a pause must wait for a change";

    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    // At 8192 the stick does not yet count as right, while 9000 below does.
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTX, 8192);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_START, 1);
    // One change on a controller brings back everything held on it: the left of the first also
    // returns its A, and the start of the second its up.
    EXPECT_EQ(seen(), a | up | left | start);

    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTX, 9000);
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_BACK, 1);
    // The last index is the controller attached last, so up and start go with it. On the first
    // one, the stick's right replaces the left that is still held on the pad.
    SDL_JoystickDetachVirtual(SDL_NumJoysticks() - 1);
    EXPECT_EQ(seen(), a | b | select | right);
}

} // namespace
