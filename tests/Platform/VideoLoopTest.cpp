/*
 * Plays a file and judges the player by which of its two callbacks is called, the one for frames
 * or the one for failure.
 */
#include "Platform/video/VideoLoop.h"

#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using platform::VideoLoop;

namespace {

TEST(VideoLoop, StartsOverAtTheEnd)
{
    // Holds one letter for each change of colour, not for each frame: red, red, blue gives "rb".
    // So "rbrbr" needs the video to have started over twice. It is declared before the loop, whose
    // callback writes to it.
    QString colours;
    const auto loop = VideoLoop::create();
    ASSERT_TRUE(loop);
    loop->play(
        test::sourcePath("tests/fixtures/red-then-blue.webm"),
        [&](const QImage& frame) {
            const QChar colour = frame.pixelColor(frame.rect().center()).red() > 127 ? 'r' : 'b';
            if (!colours.endsWith(colour))
                colours += colour;
        },
        [] { ADD_FAILURE() << "The video did not play"; });

    EXPECT_TRUE(test::eventually([&] { return colours.contains("rbrbr"); })) << colours.toStdString();
}

TEST(VideoLoop, ReportsAFileThatIsNoVideo)
{
    bool failed = false;
    const auto loop = VideoLoop::create();
    ASSERT_TRUE(loop);
    loop->play(
        test::sourcePath("CMakeLists.txt"), [](const QImage&) { ADD_FAILURE() << "There is no frame to show"; },
        [&] { failed = true; });

    EXPECT_TRUE(test::eventually([&] { return failed; }));
}

} // namespace
