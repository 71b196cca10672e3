#include "tests/DovanArcadeCore/cartridges/Player.h"

#include <gtest/gtest.h>

namespace dovan {
namespace {

using test::Player;
using enum ArcadeInput;

constexpr int stagesClearedOffset = 0;
constexpr int deliveriesOffset = 2;
constexpr int stageCount = 8;
constexpr int halfAnHour = 30 * 60 * 60;

/// Menus and stories have a taller panel, which covers the road.
bool isFlying(const Player& player)
{
    return player.screen().pixel(0, 122) != player.screen().pixel(0, 127);
}

/// A pilot who never looks: climbs, scatters the load, sets off a bomb, lands for more, and says yes to every menu.
void flyBlindly(Player& player)
{
    const auto fly = [&player](ArcadeInput buttons, int frames) {
        for (; frames > 0 && isFlying(player); --frames)
            player.hold(buttons, 1);
    };
    if (!isFlying(player)) {
        player.wait(2);
        player.press(a);
    }
    fly(up, 34);
    for (int parcel = 0; parcel < 5; ++parcel) {
        fly(a, 24);
        fly(none, 4);
    }
    fly(b, 2);
    fly(down, 160);
}

TEST(DistributionTest, KeepsADeliveryInTheBatteryAlone)
{
    Player player(ArcadeGame::distribution);
    while (player.recordWord(deliveriesOffset) == 0 && player.framesPlayed() < halfAnHour)
        flyBlindly(player);
    ASSERT_GT(player.recordWord(deliveriesOffset), 0);

    EXPECT_NE(Player(ArcadeGame::distribution, player.battery()).panel(), Player(ArcadeGame::distribution).panel());
}

TEST(DistributionTest, CanBePlayedToItsEndWithARestartAfterEveryStage)
{
    std::optional<Player> player;
    QByteArray battery;
    for (int cleared = 0; cleared < stageCount; ++cleared) {
        player.emplace(ArcadeGame::distribution, battery);
        while (player->recordByte(stagesClearedOffset) == cleared && player->framesPlayed() < halfAnHour)
            flyBlindly(*player);
        ASSERT_EQ(player->recordByte(stagesClearedOffset), cleared + 1);
        battery = player->battery();
    }
    EXPECT_TRUE(player->returnToTitle());
}

TEST(DistributionTest, SelectTogglesTheSoundForGood)
{
    Player player(ArcadeGame::distribution);
    player.press(ArcadeInput::select);
    EXPECT_FALSE(player.hearsSound());

    Player restarted(ArcadeGame::distribution, player.battery());
    EXPECT_FALSE(restarted.hearsSound());
    restarted.press(ArcadeInput::select);
    EXPECT_TRUE(restarted.hearsSound());
}

TEST(DistributionTest, StartSkipsTheStoryAndPausesTheFlightAndBBacksOut)
{
    Player player(ArcadeGame::distribution);
    // The game menu, the story, the route map, the take-off and the flight.
    for (const ArcadeInput button : {start, a, start, a, start})
        player.press(button);
    ASSERT_TRUE(isFlying(player));

    player.press(start);
    const QImage paused = player.screen();
    player.wait(30);
    EXPECT_EQ(player.screen(), paused);
    EXPECT_FALSE(isFlying(player));

    player.press(b);
    EXPECT_TRUE(isFlying(player));
}

} // namespace
} // namespace dovan
