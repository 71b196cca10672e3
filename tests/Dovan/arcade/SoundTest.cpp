#include "Dovan/arcade/player/DovanArcadePauseMenu.h"
#include "Dovan/arcade/session/DovanArcadeSession.h"
#include "tests/Dovan/arcade/ArcadeFixture.h"
#include "tests/DovanArcadeCore/support/TestCartridge.h"
#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <span>

using namespace dovan;

namespace {

/// The highest sample in a fifth of a second of what the speakers play.
int loudness()
{
    const QString hex = test::run("sh",
                                  {"-c",
                                   "parec -d speakers.monitor --latency-msec=20 --format=s16le "
                                   "| head -c 35280 | basenc --base16"})
                            .output;
    const QByteArray sound = QByteArray::fromHex(hex.toLatin1());
    const std::span samples(reinterpret_cast<const qint16*>(sound.constData()), sound.size() / 2);
    return samples.empty() ? -1 : std::ranges::max(samples);
}

TEST(ArcadeSoundOnDesktop, ReachesTheSpeakersUnlessMutedAndOutlivesTheServer)
{
    const auto isHeard = [] { return loudness() > 1000; };
    const test::TestArcade arcade;
    DovanArcadeSession session(ArcadeGame::coffeeCatch, {.resources = arcade.resources()});
    session.start(true);
    ASSERT_TRUE(test::eventually([&] { return !session.audioMessage().isEmpty(); }));

    session.pause();
    // The pause menu's switch is off, and cannot be turned on, while it says that there is no sound.
    const DovanArcadePauseMenu menu(session, quillox::QuilloxDesignTokens::standard);
    const auto* sound = menu.findChild<QAbstractButton*>("arcade.sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->isChecked());
    EXPECT_FALSE(sound->isEnabled());
    test::startServices({"sound"});
    session.resume();
    EXPECT_TRUE(test::eventually(isHeard));
    EXPECT_EQ(session.audioMessage(), "");
    EXPECT_TRUE(sound->isChecked());
    EXPECT_TRUE(sound->isEnabled());

    session.setMuted(true);
    EXPECT_TRUE(test::eventually([] { return loudness() == 0; }));
    EXPECT_TRUE(session.audio().isRunning());
    session.setMuted(false);

    // Without the event loop, so that however slowly the server comes back, no retry is spent on it.
    ASSERT_EQ(std::system("desktop-service stop sound && desktop-service start sound"), 0);
    EXPECT_TRUE(test::eventually(isHeard));

    // Closing saves in the background, and the save hands its result back before the test ends.
    session.close();
    test::finishArcadeWork();
}

} // namespace
