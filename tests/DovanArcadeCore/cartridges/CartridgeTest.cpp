#include "tests/DovanArcadeCore/cartridges/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace dovan {
namespace {

using test::colorsOf;
using test::Player;

class CartridgeTest : public testing::TestWithParam<const char*> {
protected:
    const ArcadeGame game = *ArcadeGame::fromRawValue(GetParam());
};

/// Text is at most three colors on a darker fourth, whatever the palette or the fade.
bool isLegible(const QImage& panel)
{
    const std::map<QRgb, int> colors = colorsOf(panel);
    const auto darkest = std::min_element(colors.begin(), colors.end(),
                                          [](const auto& a, const auto& b) { return qGray(a.first) < qGray(b.first); });
    return colors.size() <= 4 && darkest->second > panel.width() * panel.height() / 2;
}

TEST_P(CartridgeTest, ShowsItsTitleInColorAndWithMusicAfterTheWarmUp)
{
    Player player(game);

    EXPECT_GT(colorsOf(player.screen()).size(), 8U);
    EXPECT_TRUE(isLegible(player.panel()));
    EXPECT_TRUE(player.hearsSound());
    EXPECT_EQ(QImage(ArcadeResources().coverPath(game).value_or("")).size(), QSize(1024, 1024));
}

TEST_P(CartridgeTest, SurvivesTenMinutesOfRandomInput)
{
    constexpr int tenMinutes = 10 * 60 * 60;
    constexpr int longestStill = 20 * 60;
    std::mt19937 random(7);
    Player player(game);
    QImage previous;
    int lastChange = 0;

    while (player.framesPlayed() < tenMinutes) {
        // Start is mostly left alone, or the time would be spent in the pause.
        const auto buttons = ArcadeInput(random() % 256);
        player.hold(random() % 12 ? buttons - ArcadeInput::start : buttons, 1 + int(random() % 24));

        if (std::exchange(previous, player.screen()) != player.screen())
            lastChange = player.framesPlayed();
        ASSERT_LT(player.framesPlayed() - lastChange, longestStill) << "hung at frame " << lastChange;
        ASSERT_TRUE(isLegible(player.panel())) << "garbled at frame " << player.framesPlayed();
    }
    EXPECT_TRUE(player.returnToTitle());
}

INSTANTIATE_TEST_SUITE_P(BothGames, CartridgeTest, testing::Values("dovan1", "dovan2"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace dovan
