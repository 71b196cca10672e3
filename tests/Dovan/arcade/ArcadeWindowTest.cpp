/*
 * Plays the arcade in a real window, with keys sent by xdotool and buttons pressed on a virtual
 * SDL controller, so it needs a desktop on which windows become active. The cartridge's score and
 * frame count are read from the save file, which is why the tests pause the game before they
 * compare. The window system, the game and the saving each take their own time, so most steps wait
 * for a condition before the next input is sent.
 */
#include "Dovan/arcade/library/DovanArcadeWindowManager.h"
#include "Dovan/arcade/player/DovanArcadePlayerView.h"
#include "tests/Dovan/arcade/ArcadeFixture.h"
#include "tests/DovanArcadeCore/support/TestCartridge.h"
#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QApplication>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace dovan;

namespace {

// A failed assertion here leaves only this function; the test is marked as failed but carries on.
void xdotool(const QStringList& arguments)
{
    ASSERT_EQ(test::run("xdotool", arguments).exitCode, 0);
}

/// The window of the arcade as Dovan opens it, on the test cartridge.
class ArcadeWindow {
public:
    explicit ArcadeWindow(const test::TestArcade& arcade)
        : m_window(DovanArcadeWindowManager::makeArcadeWindow(
            {.resources = arcade.resources(), .saveDirectory = arcade.path("saves")}))
    {
        m_window->show();
        // xdotool sends its keys to whichever window has the focus, so the arcade has to be the
        // active one.
        m_window->activateWindow();
    }

    /// Closing saves in the background, and the save hands its result back before the test ends.
    ~ArcadeWindow()
    {
        // The window has to go inside this body. Left to the member's own destruction it would
        // close after finishArcadeWork(), and nothing would wait for the closing save.
        m_window.reset();
        test::finishArcadeWork();
    }

    /// The one on screen: one that was left may still be on its way out.
    const DovanArcadePlayerView* player() const
    {
        for (const auto* player : m_window->findChildren<DovanArcadePlayerView*>()) {
            if (player->isVisible())
                return player;
        }
        return nullptr;
    }
    // Call this only while a player is on screen, since player() is null in the library.
    const DovanArcadeSession& session() const { return player()->session(); }

    bool isActive() const { return m_window->isActiveWindow(); }

    // The player is checked first because session() needs one. Being active is part of playing
    // here, as keys would otherwise go to another window.
    bool isPlaying() const
    {
        return player() && player()->isVisible() && !session().isLoading() && !session().isPaused()
            && !session().image().isNull() && m_window->isActiveWindow();
    }

    /// Lets the game run for that many frames.
    void play(int frames) const
    {
        int shown = 0;
        const auto connection = QObject::connect(&session(), &DovanArcadeSession::imageChanged, [&shown] { ++shown; });
        EXPECT_TRUE(test::eventually([&] { return shown >= frames; }));
        // The connection writes to a local counter, so it has to be cut before this function
        // returns.
        QObject::disconnect(connection);
    }

    // Clicks the button directly, without the mouse, so it works while another window is active.
    // The button has to exist.
    void press(const char* identifier) const { m_window->findChild<QAbstractButton*>(identifier)->click(); }

private:
    std::unique_ptr<QWidget> m_window;
};

TEST(ArcadeOnDesktop, PlaysByKeyboardAndControllerAndComesBackToTheSameFrame)
{
    const test::TestArcade arcade;
    const ArcadeWindow window(arcade);
    ASSERT_TRUE(test::eventually([&] { return QApplication::activeWindow() != nullptr; }));
    xdotool({"key", "Return"});
    ASSERT_TRUE(test::eventually([&] { return window.isPlaying(); }));
    // Reads the file anew on each call, so the result changes only after the game has saved.
    const auto saved = [&] {
        return test::CartridgeReport(arcade.store().load(ArcadeGame::coffeeCatch).value().battery);
    };
    const auto score = [&] { return saved().score; };
    const auto pauseAndSave = [&] {
        xdotool({"key", "Escape"});
        EXPECT_TRUE(test::eventually([&] { return window.session().isPaused(); }));
        // This proves only the first save. On later calls the file is there already, so the checks
        // that follow wait for a number in it to move.
        EXPECT_TRUE(test::eventually([&] { return QFile::exists(arcade.path("saves/dovan1.json")); }));
    };

    // Long enough for the X server to repeat the key, which Qt reports as a release and a press each time.
    xdotool({"keydown", "space"});
    window.play(120);
    xdotool({"keyup", "space"});
    pauseAndSave();
    const int byKeyboard = score();
    // The score grows by about one for each frame with A held, so 120 frames should give about
    // 120. The margin of 20 either way allows for the time that the key takes to arrive and to be
    // released.
    EXPECT_GE(byKeyboard, 100) << "A was held throughout";
    EXPECT_LE(byKeyboard, 140);

    xdotool({"key", "Escape"});
    ASSERT_TRUE(test::eventually([&] { return window.isPlaying(); }));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0));
    ASSERT_TRUE(pad) << SDL_GetError();
    // A few frames before the press let the game find the new controller, and a few after the
    // release let it see the button go up.
    window.play(10);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    window.play(60);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    window.play(10);
    pauseAndSave();
    // Until the new save is written the file still holds the keyboard's score, so this waits for
    // it to rise before the difference is measured.
    EXPECT_TRUE(test::eventually([&] { return score() > byKeyboard; }));
    EXPECT_GE(score() - byKeyboard, 50);
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(0);

    window.press("arcade.backToLibrary");
    ASSERT_TRUE(test::eventually([&] { return window.player() == nullptr; }));
    const int framesWhenLeft = saved().frames;
    const int scoreWhenLeft = saved().score;
    xdotool({"key", "Return"});
    ASSERT_TRUE(test::eventually([&] { return window.isPlaying(); }));
    pauseAndSave();
    EXPECT_TRUE(test::eventually([&] { return saved().frames > framesWhenLeft; }));
    // A game begun anew would have a lower frame count than before, and one that had run on in the
    // meantime a much higher one.
    EXPECT_LT(saved().frames - framesWhenLeft, 30) << "the game goes on from the frame it was left at";
    // Nothing pressed A after the return, so the score has to be exactly the same.
    EXPECT_EQ(saved().score, scoreWhenLeft);
}

TEST(ArcadeOnDesktop, ARestartConfirmedInThePauseMenuHandsTheKeysBackToTheGame)
{
    const test::TestArcade arcade;
    // The window that the arcade was opened from, which the window system would rather give the keys to.
    QWidget settings;
    settings.setWindowTitle("Settings");
    settings.resize(300, 200);
    settings.show();
    settings.activateWindow();
    ASSERT_TRUE(test::eventually([&] { return settings.isActiveWindow(); }));
    const ArcadeWindow window(arcade);
    ASSERT_TRUE(test::eventually([&] { return window.isActive(); }));
    xdotool({"key", "Return"});
    ASSERT_TRUE(test::eventually([&] { return window.isPlaying(); }));

    xdotool({"key", "Escape"});
    // Pausing takes the activation away from the arcade's window, and waiting for that shows that
    // the pause menu has taken over.
    ASSERT_TRUE(test::eventually([&] { return window.session().isPaused() && !window.isActive(); }));
    window.press("arcade.restart");
    // The question is recognised by its title. Its button is still found through the arcade's
    // window, whose descendants are searched.
    ASSERT_TRUE(test::eventually([] {
        const QWidget* active = QApplication::activeWindow();
        return active && active->windowTitle() == "Restart this game?";
    }));
    window.press("arcade.confirmRestart");
    // isPlaying() includes being active, so this checks both that the game runs again and that the
    // keys reach it.
    EXPECT_TRUE(test::eventually([&] { return window.isPlaying(); }));
    EXPECT_FALSE(settings.isActiveWindow());
}

} // namespace
