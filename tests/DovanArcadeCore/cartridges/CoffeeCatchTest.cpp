#include "tests/DovanArcadeCore/cartridges/Player.h"

#include <gtest/gtest.h>

namespace dovan {
namespace {

using test::Player;
using enum ArcadeInput;

constexpr int highScoreOffset = 0;

/// Of the white things in front of the tiles, the cup's handle is the furthest right.
int cupEdge(const Player& player)
{
    constexpr int cupLine = 103;
    int x = player.screen().width() - 1;
    while (x > 0 && player.screen().pixelColor(x, cupLine) != Qt::white)
        --x;
    return x;
}

TEST(CoffeeCatchTest, KeepsAHighScoreFromMidRoundInTheBatteryAlone)
{
    Player player(ArcadeGame::coffeeCatch);
    player.press(start);
    for (int sweep = 0; sweep < 8; ++sweep)
        player.hold(sweep % 2 ? left : right, 60);
    ASSERT_GT(player.recordWord(highScoreOffset), 0);

    const QImage withScore = Player(ArcadeGame::coffeeCatch, player.battery()).panel();
    const QImage withoutScore = Player(ArcadeGame::coffeeCatch).panel();
    EXPECT_NE(withScore, withoutScore);

    QByteArray torn = player.battery();
    torn[2] = char(~torn[2]);
    EXPECT_EQ(Player(ArcadeGame::coffeeCatch, torn).panel(), withScore) << "the second copy stands in";
    EXPECT_EQ(Player(ArcadeGame::coffeeCatch, QByteArray(torn.size(), 'D')).panel(), withoutScore);
}

TEST(CoffeeCatchTest, DashesWithEitherButton)
{
    const auto travel = [](ArcadeInput buttons) {
        Player player(ArcadeGame::coffeeCatch);
        player.press(start);
        const int before = cupEdge(player);
        player.hold(buttons, 16);
        return cupEdge(player) - before;
    };

    const int walk = travel(right);
    EXPECT_GT(walk, 10);
    EXPECT_LT(travel(left), -10);
    EXPECT_GT(travel(right | a), walk * 3 / 2);
    EXPECT_GT(travel(right | b), walk * 3 / 2);
}

TEST(CoffeeCatchTest, PausesResumesAndReturnsToTheDemo)
{
    Player player(ArcadeGame::coffeeCatch);
    player.press(a);
    const QImage demoMenu = player.panel();
    ASSERT_TRUE(player.returnToTitle());

    const auto isStill = [&player] {
        const QImage before = player.screen();
        player.hold(left, 20);
        return player.screen() == before;
    };
    player.press(start);
    player.press(start);
    EXPECT_TRUE(isStill());
    player.press(start);
    EXPECT_FALSE(isStill());

    player.press(start);
    player.press(b);
    EXPECT_EQ(player.panel(), demoMenu);
}

TEST(CoffeeCatchTest, SelectGoesThroughFourPalettes)
{
    Player player(ArcadeGame::coffeeCatch);
    const auto wallColor = [&player] { return player.screen().pixel(2, 30); };
    const QRgb original = wallColor();

    QSet<QRgb> seen;
    for (int presses = 0; presses < 4; ++presses) {
        player.press(ArcadeInput::select);
        seen.insert(wallColor());
    }
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(wallColor(), original);
}

} // namespace
} // namespace dovan
